#include "kit/controllers/ButtonFocus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>

namespace kit {
namespace {

// Every widget is polished once before it first shows: the moment to take a button's focus policy.
class ButtonFocusFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto *button = qobject_cast<QAbstractButton *>(watched))
                button->setFocusPolicy(Qt::NoFocus);
        return false;
    }
};

} // namespace

void keepFocusOffButtons()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new ButtonFocusFilter(qApp));
}

} // namespace kit
