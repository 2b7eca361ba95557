#pragma once
// The camera's and the album's screen on a desktop: the photos of a folder in a grid under a bar with
// "取消", presented over the app's top-most screen and as large as the window. Either a tap takes a photo at
// once (the camera), or photos are ticked up to a limit and "完成" answers with them (the album). An empty or
// missing folder, or a path that is no folder, shows a hint instead of the grid.
#include "kit/controllers/ViewController.h"
#include "kit/device/PhotoFolder.h"
#include "kit/views/CollectionView.h"

#include <QPointer>

#include <functional>
#include <memory>

class QPushButton;

namespace kit {

class PhotoGridViewController : public ViewController, public CollectionViewDataSource, public CollectionViewDelegate
{
    Q_OBJECT
public:
    struct Options
    {
        QString title;
        QString folder;
        QString emptyHint;
        // A line above the grid; none when empty.
        QString caption;
        // 0: a tap takes the photo; else up to this many are ticked.
        int limit = 0;
    };
    // The chosen files in the order chosen; none when the user cancelled.
    using Finished = std::function<void(const QStringList &paths)>;

    static constexpr int kColumns = 4;
    static constexpr int kSpacing = 2;

    explicit PhotoGridViewController(Options options);

    // Presents the screen under a navigation bar over the key window's top-most screen for `owner` (a camera or
    // an album); `finished` runs once the screen has gone, while the owner lives. With no screen to show on,
    // it runs with nothing chosen once the caller has returned, and the result is empty.
    static std::weak_ptr<PhotoGridViewController> presentFor(QObject *owner, Options options, Finished finished);

    // Leaves at once without an answer, for an owner that goes away.
    void close();

    PhotoFolder &photos() { return m_photos; }
    CollectionView *collectionView() const { return m_grid; }
    QWidget *emptyHint() const { return m_hint; }
    QStringList tickedPaths() const;

    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    int numberOfItemsInSection(CollectionView *collectionView, int section) override;
    CollectionViewCell *cellForItemAtIndexPath(CollectionView *collectionView, const IndexPath &indexPath) override;
    void didSelectItemAtIndexPath(CollectionView *collectionView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildHint(QWidget *parent) const;
    void buildDoneButton();
    void fitCellsToWidth(int width);
    int thumbnailSide() const;
    void take(int index);
    void toggleTick(int index);
    void showDoneCount();
    void finish(const QStringList &paths);

    Options m_options;
    PhotoFolder m_photos;
    CollectionView *m_grid = nullptr;
    QWidget *m_hint = nullptr;
    QPointer<QPushButton> m_done;
    QList<int> m_ticked;
    Finished m_finished;
    bool m_answered = false;
};

} // namespace kit
