#pragma once
// The first entry of a new payment password: at the sixth character the repeat screen opens with the entry;
// leaving the screen empties it. Nothing is stored.
#include "me/wallet/SecretEntryViewController.h"

class SetSecretViewController : public SecretEntryViewController
{
    Q_OBJECT
public:
    SetSecretViewController();

protected:
    void viewWillDisappear(bool animated) override;
    void secretChanged(int count) override;
};
