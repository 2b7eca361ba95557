#pragma once
// The repeated entry of a new payment password: the confirm button turns blue at exactly six characters.
// The entry is not compared with the first one, confirming does nothing, and nothing is stored.
#include "me/wallet/SecretEntryViewController.h"

class RepeatSecretViewController : public SecretEntryViewController
{
    Q_OBJECT
public:
    RepeatSecretViewController();

    // The first entry, handed over by the set screen.
    QString lastSecret() const { return m_lastSecret; }
    void setLastSecret(const QString &secret) { m_lastSecret = secret; }

    void confirm();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void secretChanged(int count) override;

private:
    QString m_lastSecret;
};
