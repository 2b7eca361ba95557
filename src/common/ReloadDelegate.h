#pragma once
// The role of a screen whose photo grid can be reloaded after an upload.
class ReloadDelegate
{
public:
    virtual ~ReloadDelegate() = default;
    virtual void reloadCollectionView() = 0;
};
