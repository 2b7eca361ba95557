#pragma once
// Feedback: a text view for the feedback with a placeholder over it, a field for contact details, and a
// submit button that confirms and closes. Nothing is sent: the texts go with the page.
#include "common/BaseViewController.h"
#include "kit/views/TextField.h"
#include "kit/views/TextView.h"

class CustomLabel;

class FeedBackViewController : public BaseViewController, public kit::TextViewDelegate, public kit::TextFieldDelegate
{
    Q_OBJECT
public:
    FeedBackViewController();

    CustomLabel *placehoderLabel = nullptr;
    kit::TextView *textview = nullptr;
    kit::TextField *textfield = nullptr;
    // The texts as they stood when each control last ended editing.
    QString feedContentStr;
    QString feedContactStr;

    void back();
    void commit();
    void changePlacehoderLabelState();

    void textViewDidEndEditing(kit::TextView *textView) override;
    void textFieldDidEndEditing(kit::TextField *textField) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};
