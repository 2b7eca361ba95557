#pragma once
// One usual city of a vehicle offer in its row's strip: a grey rounded chip. The chip keeps its button for its
// life; a reused chip only takes the new city and size, so showing rows makes no widgets.
#include "kit/views/CollectionViewCell.h"

#include <QFont>
#include <QPointer>

class QPushButton;

class CheyuanCityChip : public kit::CollectionViewCell
{
    Q_OBJECT
public:
    explicit CheyuanCityChip(QWidget *parent = nullptr);

    static QFont cityFont();
    // The style sheet of every chip, set once on the strip that holds them.
    static QString stripStyleSheet();

    void showCity(const QString &city, const QSize &size);
    QString city() const;

private:
    QPointer<QPushButton> m_button;
};
