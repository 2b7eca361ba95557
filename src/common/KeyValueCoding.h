#pragma once
// Filling a record (a Q_GADGET of text properties named after the reply keys) from one element of a reply.
#include <QList>
#include <QMetaObject>
#include <QVariant>

#include <concepts>

// Sets each text property of `gadget` whose name is a key of `dictionary`: a text is taken as it is, a
// number or a boolean as its text; a null value leaves the property absent (a null QString, never an empty
// one). A list property takes an array as it is. A key without a property, or a value of another shape, is
// skipped and logged as "<class>--------<key>" (or with the record's class info "skippedKeySeparator" between
// them), once per class and key.
void setValuesForKeysWithDictionary(void *gadget, const QMetaObject &metaObject, const QVariantMap &dictionary);

template<class Model>
Model modelWithDictionary(const QVariantMap &dictionary)
{
    Model model;
    setValuesForKeysWithDictionary(&model, Model::staticMetaObject, dictionary);
    return model;
}

// A compact row model reads the keys it keeps itself, straight from the reply's object (see ReplyValues.h).
template<class Model>
concept ReadsReplyRow = requires(const QVariantMap &row)
{
    {
        Model::fromReplyRow(row)
        } -> std::same_as<Model>;
};

// One record per element of `array` that is an object, in order; other elements are skipped. A compact row
// model reads its own keys; any other record is filled by the generic assigner.
template<class Model>
QList<Model> modelsWithArray(const QVariantList &array)
{
    QList<Model> models;
    models.reserve(array.size());
    for (const QVariant &element : array) {
        if (element.typeId() != QMetaType::QVariantMap)
            continue;
        const auto &object = *static_cast<const QVariantMap *>(element.constData());
        if constexpr (ReadsReplyRow<Model>)
            models.append(Model::fromReplyRow(object));
        else
            models.append(modelWithDictionary<Model>(object));
    }
    return models;
}
