#pragma once
// The one-field editor: edits one text (a name, a phone number, a plate number) and hands it back.
#include "common/BaseViewController.h"
#include "kit/views/TextField.h"

#include <QPointer>

#include <functional>

class QLabel;

namespace kit {
class NavigationBar;
}

class DetailInfoViewController : public BaseViewController
{
    Q_OBJECT
public:
    // Set by the opener before the push.
    QString navTitleString;
    QString lastString;
    std::function<void(const QString &title, const QString &text)> saveBlock;

    // Hands the title and the field's text to saveBlock, then closes as back() does.
    void save();
    // Ends editing and pops the screen, animated.
    void back();

    kit::NavigationBar *navBar() const;
    QPointer<QLabel> titleLabel;
    QPointer<kit::TextField> inputField;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // A touch outside the field ends editing.
};
