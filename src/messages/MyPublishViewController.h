#pragma once
// 我的发布: the driver's vehicle offers as the service returns them, ten at a time, each with its review state
// as a coloured tag; reloaded from page 1 every time the screen is about to appear, so a publish, change or
// delete in the form shows on return. The add button opens the form for a new offer, a row's edit button
// the form editing that offer.
#include "common/MypublishModel.h"
#include "common/list/ListScreen.h"
#include "messages/MyPublishTableViewCell.h"

#include <QStringList>

class MyPublishViewController : public ListScreen<MypublishModel, MyPublishTableViewCell>
{
    Q_OBJECT
public:
    MyPublishViewController();

    // The tag of an offer's `status`: its text, and its colour's index in colorArray.
    struct State
    {
        QString text;
        int colorIndex;
    };
    static State stateOf(const QString &status);
    // "%@ %@米" of type and length: a missing part shows as nothing, "米" only after a length.
    static QString vehicleText(const QString &carType, const QString &carLength);

    void addPublish();

    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

    const QStringList colorArray;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                           PagedListCore::Failed failed) override;
    void configureCell(MyPublishTableViewCell &cell, const MypublishModel &row) override;

private:
    void editOffer(const MypublishModel &offer);
};
