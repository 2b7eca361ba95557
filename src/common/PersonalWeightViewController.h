#pragma once
// The number overlay: a card with a title, one number field and a unit, laid over its opener's whole view
// and kept at the back until show(); confirming hands back the number with one decimal and "吨".
#include "common/BaseViewController.h"
#include "kit/views/TextField.h"

#include <QPointer>

#include <functional>

class CustomLabel;

class PersonalWeightViewController : public BaseViewController
{
    Q_OBJECT
public:
    // The layout of the overlay, registered as the nib "PersonalWeightViewController".
    static QWidget *makeNibView();
    // The text handed back for the field's text `text`: its number as "%.1f吨", or "" for "0.0吨".
    static QString formattedWeight(const QString &text);

    // Ends editing and brings the overlay to the front of its superview.
    void show();
    // Formats the number, hands it to confirmBlock, then hides as backButtonClicked() does.
    void confirmClick();
    // Ends editing and sends the overlay to the back of its superview.
    void backButtonClicked();

    QPointer<CustomLabel> titleLabel;
    QPointer<CustomLabel> unitsLabel;
    QPointer<QWidget> contentView;
    QPointer<kit::TextField> inputTextfield;
    std::function<void(const QString &)> confirmBlock;

protected:
    void loadView() override;
    void viewDidLoad() override;
};
