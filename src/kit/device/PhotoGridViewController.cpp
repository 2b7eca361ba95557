/*
 * Presents a folder's photos as a four-column grid inside a modal navigation screen, and reports
 * the chosen paths once through a callback. With no limit, a tap takes one photo at once. With a
 * positive limit, taps tick photos in order and a done button sends them. The controller is the
 * grid's data source and delegate: cells get thumbnails from PhotoFolder at the grid's size in
 * device pixels, and tick numbers from their place in m_ticked. finish answers at most once, after
 * the screen is dismissed; close dismisses the screen without answering.
 */
#include "kit/device/PhotoGridViewController.h"

#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Toast.h"
#include "kit/controllers/Window.h"
#include "kit/core/Log.h"
#include "kit/device/PhotoGridCell.h"
#include "kit/views/Screen.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace kit {
namespace {

const QString kCellIdentifier = QStringLiteral("PhotoGridCell");
const QString kDoneTitle = QStringLiteral("完成");

QLabel *makeLabel(const QString &text, const QString &name, qreal points, const char *colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text, so a caption or folder path is never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(Screen::font(points));
    label->setStyleSheet(QStringLiteral("color:%1;").arg(QLatin1String(colour)));
    return label;
}

// A long path wraps at its slashes rather than running off the screen.
QString wrappablePath(QString path) { return path.replace(QLatin1Char('/'), QStringLiteral("/\u200b")); }

} // namespace

PhotoGridViewController::PhotoGridViewController(Options options)
    : m_options(std::move(options)),
      m_photos(m_options.folder)
{
    setTitle(m_options.title);
}

std::weak_ptr<PhotoGridViewController> PhotoGridViewController::presentFor(QObject *owner, Options options,
                                                                           Finished finished)
{
    // The owner is watched, not kept: if it is destroyed before the answer comes, the callback
    // does not run.
    const QPointer<QObject> alive(owner);
    const Finished whileAlive = [alive, finished](const QStringList &paths) {
        if (alive)
            finished(paths);
    };
    Window *window = Window::keyWindow();
    ViewController *top = window ? window->topMostViewController() : nullptr;
    if (!top) {
        qCWarning(lcDevice) << options.title << "has no screen to show on";
        // With no screen to present on, the empty answer still comes, but later from the event
        // loop, so the caller never receives it while still inside this call. Because the owner is
        // the timer's context, the answer is dropped if the owner goes first.
        QTimer::singleShot(0, owner, [whileAlive] { whileAlive({}); });
        return {};
    }
    // The returned handle is weak; it expires once nothing holds the grid any more.
    auto grid = std::make_shared<PhotoGridViewController>(std::move(options));
    grid->m_finished = whileAlive;
    auto navigation = std::make_shared<NavigationController>(grid);
    // The screen below stays as it is underneath: it neither disappears nor appears again for a photo.
    navigation->setModalPresentationStyle(PresentationStyle::OverFullScreen);
    navigation->setModalPresentationCapturesStatusBarAppearance(true);
    top->presentViewController(navigation, true);
    return grid;
}

void PhotoGridViewController::loadView()
{
    QWidget *root = makeFilledView(Qt::white);
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The caption band is added only when a caption is given.
    if (!m_options.caption.isEmpty()) {
        QLabel *caption = makeLabel(m_options.caption, QStringLiteral("photoCaption"), 13, "#666666", root);
        caption->setAutoFillBackground(true);
        caption->setStyleSheet(QStringLiteral("color:#666666;background:#f2f2f2;"));
        caption->setContentsMargins(8, 6, 8, 6);
        layout->addWidget(caption);
    }
    CollectionViewFlowLayout flow;
    flow.minimumLineSpacing = kSpacing;
    flow.minimumInteritemSpacing = kSpacing;
    m_grid = new CollectionView(flow, root);
    m_grid->setObjectName(QStringLiteral("photoGrid"));
    m_grid->registerClass<PhotoGridCell>(kCellIdentifier);
    m_grid->setDataSource(this);
    m_grid->setDelegate(this);
    // Sized for the window it will fill before it first shows, so that no thumbnail is decoded twice.
    fitCellsToWidth(Window::keyWindow() ? Window::keyWindow()->width() : Screen::width());
    // Later resizes of the grid reach eventFilter, which fits the cells to the new width.
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid, 1);
    m_hint = buildHint(root);
    layout->addWidget(m_hint, 1);
    // An empty or unset folder shows the hint in place of the grid. Both have the same stretch, so
    // whichever one is visible takes the space.
    m_grid->setVisible(m_photos.count() > 0);
    m_hint->setVisible(m_photos.count() == 0);

    // Cancel answers with an empty list.
    navigationItem()->setLeftBarButtonItem({QStringLiteral("取消"), QString(), [this] { finish({}); }, nullptr});
    // Without a limit there is no done button, because a tap takes the photo.
    if (m_options.limit > 0)
        buildDoneButton();
    setView(root);
}

QWidget *PhotoGridViewController::buildHint(QWidget *parent) const
{
    auto *hint = new QWidget(parent);
    hint->setObjectName(QStringLiteral("photoEmptyHint"));
    auto *layout = new QVBoxLayout(hint);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->setSpacing(8);
    layout->addStretch(2);
    layout->addWidget(makeLabel(m_options.emptyHint, QStringLiteral("photoEmptyText"), 16, "#666666", hint));
    const QString folder = m_options.folder.isEmpty() ? QStringLiteral("未设置照片文件夹")
                                                      : wrappablePath(QDir::toNativeSeparators(m_options.folder));
    layout->addWidget(makeLabel(folder, QStringLiteral("photoFolderText"), 12, "#999999", hint));
    layout->addStretch(3);
    return hint;
}

// The bar's buttons are the bar's own: "完成" is a view of this screen, so that it can be greyed and counted.
void PhotoGridViewController::buildDoneButton()
{
    auto *done = new QPushButton(kDoneTitle);
    done->setObjectName(QStringLiteral("photoDone"));
    done->setFlat(true);
    done->setFocusPolicy(Qt::NoFocus);
    done->setCursor(Qt::PointingHandCursor);
    done->setFont(Screen::font(15));
    done->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;color:white;}"
                                       "QPushButton:disabled{color:rgba(255,255,255,110);}"));
    connect(done, &QPushButton::clicked, this, [this] { finish(tickedPaths()); });
    m_done = done;
    showDoneCount();
}

bool PhotoGridViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::Resize)
        fitCellsToWidth(m_grid->width());
    return ViewController::eventFilter(watched, event);
}

// Four square photos a line whatever the window's width; a new width loads the grid again.
void PhotoGridViewController::fitCellsToWidth(int width)
{
    // The columns share the width left after the gaps between them, rounded down so a line never
    // overflows. qMax keeps the side at 1 or more. For example, with a spacing of 2, a width of
    // 390 gives floor(384 / 4) = 96.
    const qreal side = std::floor(qMax(kColumns, width - (kColumns - 1) * kSpacing) / qreal(kColumns));
    CollectionViewFlowLayout layout = m_grid->collectionViewLayout();
    // An unchanged side returns early, so a resize that keeps it does not lay the grid out again.
    if (layout.itemSize == QSizeF(side, side))
        return;
    layout.itemSize = QSizeF(side, side);
    m_grid->setCollectionViewLayout(layout);
}

int PhotoGridViewController::thumbnailSide() const
{
    // Thumbnails are decoded in device pixels, rounded up: a 96-point cell at ratio 3 needs 288.
    return int(std::ceil(m_grid->collectionViewLayout().itemSize.width() * m_grid->devicePixelRatioF()));
}

int PhotoGridViewController::numberOfItemsInSection(CollectionView *, int) { return m_photos.count(); }

CollectionViewCell *PhotoGridViewController::cellForItemAtIndexPath(CollectionView *collectionView,
                                                                    const IndexPath &indexPath)
{
    auto *cell = qobject_cast<PhotoGridCell *>(
        collectionView->dequeueReusableCellWithReuseIdentifier(kCellIdentifier, indexPath));
    if (!cell)
        return nullptr;
    cell->setThumbnail(m_photos.thumbnail(indexPath.row, thumbnailSide()));
    // indexOf gives -1 for a row that is not ticked, so the badge shows 0 (kUnticked) or the row's
    // place counting from 1. Without a limit no badge shows.
    cell->setTickOrder(m_options.limit > 0 ? int(m_ticked.indexOf(indexPath.row)) + 1 : PhotoGridCell::kNoTick);
    return cell;
}

void PhotoGridViewController::didSelectItemAtIndexPath(CollectionView *collectionView, const IndexPath &indexPath)
{
    // Ticks are this screen's own: the grid keeps no selection.
    collectionView->deselectItemAtIndexPath(indexPath, false);
    // Once an answer is given, taps do nothing while the screen goes away.
    if (m_answered)
        return;
    // This normally comes from the cache. A null thumbnail means the file cannot be read, and such
    // a photo can be neither ticked nor taken.
    if (m_photos.thumbnail(indexPath.row, thumbnailSide()).isNull()) {
        Toast::showMessage(QStringLiteral("无法读取这张照片"));
        return;
    }
    if (m_options.limit > 0)
        toggleTick(indexPath.row);
    else
        take(indexPath.row);
}

void PhotoGridViewController::take(int index) { finish({m_photos.path(index)}); }

// A tick past the limit is refused; with a limit of one, a new tick moves the old one.
void PhotoGridViewController::toggleTick(int index)
{
    // The ticks from before the change are kept so that every cell whose number may have moved can
    // be refreshed.
    const QList<int> before = m_ticked;
    // A second tap on a ticked photo unticks it, and the photos ticked after it each move up one
    // place.
    if (!m_ticked.removeOne(index)) {
        // With a limit of 3 and three photos ticked, a fourth is refused. With a limit of 1, the
        // old tick is cleared and the new one takes its place.
        if (m_ticked.size() >= m_options.limit && m_options.limit > 1) {
            Toast::showMessage(QStringLiteral("最多只能选择%1张照片").arg(m_options.limit));
            return;
        }
        if (m_ticked.size() >= m_options.limit)
            m_ticked.clear();
        m_ticked.append(index);
    }
    // Cells in either list get their new order, and an unticked one shows the empty circle. A row
    // with no cell at hand is skipped; cellForItemAtIndexPath sets its badge when the cell is
    // made.
    for (const int row : before + m_ticked) {
        if (auto *cell = qobject_cast<PhotoGridCell *>(m_grid->cellForItemAtIndexPath({0, row})))
            cell->setTickOrder(int(m_ticked.indexOf(row)) + 1);
    }
    showDoneCount();
}

void PhotoGridViewController::showDoneCount()
{
    if (!m_done)
        return;
    // Done stays greyed until something is ticked, and its text carries the count, for example
    // 完成(2).
    m_done->setEnabled(!m_ticked.isEmpty());
    m_done->setText(m_ticked.isEmpty() ? kDoneTitle : QStringLiteral("%1(%2)").arg(kDoneTitle).arg(m_ticked.size()));
    // The bar measures its buttons when it is given them: a longer text is given again.
    navigationItem()->setRightBarButtonItem({QString(), QString(), {}, m_done.data()});
}

QStringList PhotoGridViewController::tickedPaths() const
{
    QStringList paths;
    // Paths come in the order the photos were ticked, not in grid order.
    for (const int row : m_ticked)
        paths << m_photos.path(row);
    return paths;
}

void PhotoGridViewController::finish(const QStringList &paths)
{
    // At most one answer is given: later calls, whether from cancel, done or a tap, do nothing.
    if (m_answered)
        return;
    m_answered = true;
    // The callback is taken out of the member, so it cannot run a second time and is released
    // after use.
    const Finished finished = std::exchange(m_finished, {});
    const auto answer = [finished, paths] {
        if (finished)
            finished(paths);
    };
    // The answer follows the screen's going, so that whatever it shows next lies over the screen below.
    if (presentingViewController())
        dismissViewControllerAnimated(true, answer);
    else
        answer();
}

void PhotoGridViewController::close()
{
    if (m_answered)
        return;
    m_answered = true;
    // Close drops the callback without answering, and dismisses without animation.
    m_finished = {};
    if (presentingViewController())
        dismissViewControllerAnimated(false);
}

} // namespace kit
