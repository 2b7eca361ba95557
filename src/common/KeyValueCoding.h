#pragma once
// Filling a record (a Q_GADGET of text properties named after the reply keys) from one element of a reply.
#include <QList>
#include <QMetaObject>
#include <QVariant>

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

// One record per element of `array` that is an object, in order; other elements are skipped.
template<class Model>
QList<Model> modelsWithArray(const QVariantList &array)
{
    QList<Model> models;
    for (const QVariant &element : array)
        if (element.typeId() == QMetaType::QVariantMap)
            models.append(modelWithDictionary<Model>(element.toMap()));
    return models;
}
