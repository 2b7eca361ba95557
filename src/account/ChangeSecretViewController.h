#pragma once
// Change of the logged-in user's login password, given the old one; pushed by the settings page.
#include "common/BaseViewController.h"

#include <optional>

class FormTextField;
class ReplyEnvelope;

class ChangeSecretViewController : public BaseViewController
{
    Q_OBJECT
public:
    ChangeSecretViewController();

    // Checks the fields and sends the change.
    void save();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // Says what is wrong with the form, or nothing when the change may be sent.
    QString formProblem() const;
    void changeAnswered(const ReplyEnvelope &reply);

    FormTextField *OldSecretTextfield = nullptr;
    FormTextField *NewSecretTextfield = nullptr;
    std::optional<QString> oldSecret;
    std::optional<QString> newSecret;
};
