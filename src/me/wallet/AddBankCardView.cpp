/*
 * Draws the add-card row as an opaque white strip with a blue plus and caption. A mouse release
 * inside its bounds calls addCardClicked, which forwards to addCradBlock only when one is set.
 */
#include "me/wallet/AddBankCardView.h"

#include "common/Palette.h"
#include "kit/views/Label.h"
#include "kit/views/Screen.h"
#include "me/wallet/WalletStyle.h"

#include <QHBoxLayout>
#include <QMouseEvent>

AddBankCardView::AddBankCardView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AddBankCardView"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto *plus = wallet::makeLabel("addCardPlus", QStringLiteral("＋"), 18, palette::blue(), this);
    addCardLabel = wallet::makeLabel("addCardLabel", QStringLiteral("添加银行卡"), 14, palette::blue(), this);
    auto *layout = new QHBoxLayout(this);
    // Horizontal insets of Screen::w(45) on both sides, none above or below.
    layout->setContentsMargins(qRound(kit::Screen::w(45)), 0, qRound(kit::Screen::w(45)), 0);
    layout->addWidget(plus);
    layout->addWidget(addCardLabel);
    layout->addStretch();
}

void AddBankCardView::addCardClicked()
{
    if (addCradBlock)
        addCradBlock();
}

void AddBankCardView::mouseReleaseEvent(QMouseEvent *event)
{
    // The release point is checked against the view's own rect, so a press dragged off the row
    // before release does nothing.
    if (rect().contains(event->position().toPoint()))
        addCardClicked();
}
