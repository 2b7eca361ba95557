#pragma once
// A small screen that hosts the shared views under test: a white view with one button that counts taps,
// so a test can tell whether something left over it still swallows the user's touches; or plain white,
// for a view whose screenshot should show nothing of the host.
#include "common/BaseViewController.h"

#include <QPushButton>

class HostScreen : public BaseViewController
{
public:
    explicit HostScreen(bool withButton = true) : m_withButton(withButton) {}

    int buttonTaps = 0;
    QPushButton *button = nullptr;

protected:
    void loadView() override
    {
        QWidget *view = makeFilledView(Qt::white);
        if (m_withButton) {
            button = new QPushButton(QStringLiteral("宿主按钮"), view);
            button->setObjectName(QStringLiteral("hostButton"));
            button->setGeometry(40, 200, 200, 44);
            connect(button, &QPushButton::clicked, this, [this] { ++buttonTaps; });
        }
        setView(view);
    }

private:
    bool m_withButton;
};

#include <QTest>

// A touch at `point` of the window, delivered to whatever lies topmost there, as a finger's would be.
inline void touchWindowAt(QWidget *window, const QPoint &point)
{
    QWidget *target = window->childAt(point);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
}

// A touch on the host screen's button where it lies in the window.
inline void touchHostButton(HostScreen &host)
{
    touchWindowAt(host.button->window(), host.button->mapTo(host.button->window(), host.button->rect().center()));
}
