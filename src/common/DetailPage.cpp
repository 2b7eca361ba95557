#include "common/DetailPage.h"

#include "common/Palette.h"
#include "kit/views/Screen.h"

#include <QEvent>
#include <QVBoxLayout>

DetailPage::DetailPage(const QList<QWidget *> &cards, QWidget *parent) : kit::ScrollView(parent)
{
    setObjectName(QStringLiteral("detailPage"));
    // The page paints its own grey: an overlay kept at the screen's back (the bid's number overlay) must not show
    // through.
    setBackgroundColor(palette::pageGrey());
    QWidget *content = contentView();
    content->setAutoFillBackground(true);
    content->setPalette(QPalette(palette::pageGrey()));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(kit::Screen::h(20)));
    for (QWidget *card : cards)
        column->addWidget(card);
    column->addStretch(1);
    // A card whose text changes asks its layout again: the content follows.
    content->installEventFilter(this);
}

void DetailPage::resizeEvent(QResizeEvent *event)
{
    kit::ScrollView::resizeEvent(event);
    fitContent();
}

bool DetailPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == contentView() && event->type() == QEvent::LayoutRequest)
        fitContent();
    return kit::ScrollView::eventFilter(watched, event);
}

void DetailPage::fitContent()
{
    QLayout *column = contentView()->layout();
    const int needed
        = column->hasHeightForWidth() ? column->totalHeightForWidth(width()) : column->totalSizeHint().height();
    const QSizeF size(width(), needed);
    if (contentSize() != size)
        setContentSize(size);
}
