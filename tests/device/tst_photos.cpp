// Photo picker and camera: the renditions of a library photo, the album dialog with its limit,
// the camera's image-file stand-in, and the doubles.
#include "harness/TestMain.h"
#include "kit/device/Device.h"
#include "kit/device/SystemCamera.h"
#include "kit/device/SystemPhotoPicker.h"
#include "kit/testing/CameraDouble.h"
#include "kit/testing/PhotoPickerDouble.h"
#include "kit/views/Screen.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

using namespace kit;

namespace {

class PickRecorder : public PhotoPickerDelegate
{
public:
    void photoPickerDidFinishPicking(PhotoPicker &, const QList<LibraryPhoto> &chosen) override
    {
        photos = chosen;
        ++answers;
    }
    void photoPickerDidCancel(PhotoPicker &) override { ++cancels; }
    QList<LibraryPhoto> photos;
    int answers = 0;
    int cancels = 0;
};

QString writeImage(const QString &folder, const QString &name, const QSize &size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = folder + QLatin1Char('/') + name;
    image.save(path);
    return path;
}

template<class Widget>
Widget *visibleTopLevel(const QString &objectName)
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == objectName && window->isVisible())
            return qobject_cast<Widget *>(window);
    }
    return nullptr;
}

} // namespace

class TestPhotos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void libraryPhotoRenditions();
    void albumPickerKeepsLimit_data();
    void albumPickerKeepsLimit();
    void albumPickerCancel_data();
    void albumPickerCancel();
    void cameraOffersImageFile();
    void doublesAnswerOrCancel();

private:
    std::unique_ptr<QTemporaryDir> m_album;
};

void TestPhotos::init()
{
    m_album = std::make_unique<QTemporaryDir>();
    qputenv("LUMETRA_ALBUM_DIR", QFile::encodeName(m_album->path()));
}

void TestPhotos::cleanup()
{
    qunsetenv("LUMETRA_ALBUM_DIR");
    Device::reset();
}

void TestPhotos::libraryPhotoRenditions()
{
    const QString path = writeImage(m_album->path(), QStringLiteral("wide.png"), QSize(3000, 1000), Qt::red);
    const LibraryPhoto photo = LibraryPhoto::fromFile(path);
    QCOMPARE(photo.byteSize(), QFileInfo(path).size());
    QCOMPARE(photo.fullResolutionImage().size(), QSize(3000, 1000));
    QCOMPARE(photo.aspectRatioThumbnail().size(), QSize(256, 85));
    QCOMPARE(photo.thumbnail().size(), QSize(150, 150));
    const QSize screen = photo.screenSizeImage().size();
    QVERIFY(screen.width() <= qMax(Screen::width(), Screen::height()) * 4 && screen.width() < 3000);
    QCOMPARE(qRound(screen.width() / double(screen.height())), 3);

    const LibraryPhoto small = LibraryPhoto::fromImage(QImage(100, 50, QImage::Format_RGB32), 2000001);
    QCOMPARE(small.byteSize(), 2000001);
    QCOMPARE(small.aspectRatioThumbnail().size(), QSize(100, 50)); // never enlarged
    QCOMPARE(small.screenSizeImage().size(), QSize(100, 50));
    QCOMPARE(CameraShot{QImage(40, 80, QImage::Format_RGB32)}.thumbnail().size(), QSize(150, 150));
}

void TestPhotos::albumPickerKeepsLimit_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<int>("chosen");
    QTest::newRow("one of three") << 1 << 3 << 1;
    QTest::newRow("two of three") << 2 << 3 << 2;
    QTest::newRow("zero leaves own limit") << 0 << 3 << 3;
}

void TestPhotos::albumPickerKeepsLimit()
{
    QFETCH(int, maximum);
    QFETCH(int, ticked);
    QFETCH(int, chosen);
    for (int i = 0; i < 3; ++i)
        writeImage(m_album->path(), QStringLiteral("p%1.jpg").arg(i), QSize(60, 40), Qt::blue);
    QFile(m_album->filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
    QWidget opener;
    auto picker = Device::makePhotoPicker();
    auto delegate = std::make_shared<PickRecorder>();
    picker->setDelegate(delegate);
    picker->setMaximumCount(maximum);
    picker->present(&opener);
    QDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = visibleTopLevel<QDialog>(QStringLiteral("photoPicker"))));
    auto *list = dialog->findChild<QListWidget *>();
    QCOMPARE(list->count(), 3);
    for (int row = 0; row < ticked; ++row) {
        list->setCurrentItem(list->item(row), QItemSelectionModel::Select);
    }
    QCOMPARE(list->selectedItems().size(), chosen);
    dialog->findChild<QDialogButtonBox *>()->buttons().first()->click();
    QCOMPARE(delegate->answers, 1);
    QCOMPARE(delegate->cancels, 0);
    QCOMPARE(delegate->photos.size(), chosen);
    QVERIFY(delegate->photos.first().filePath().startsWith(m_album->path()));
    QCOMPARE(delegate->photos.first().fullResolutionImage().size(), QSize(60, 40));
}

void TestPhotos::albumPickerCancel_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel button") << QStringLiteral("button");
    QTest::newRow("escape key") << QStringLiteral("escape");
    QTest::newRow("window closed") << QStringLiteral("close");
    QTest::newRow("rejected twice") << QStringLiteral("reject");
}

// Every way out without a pick tells the delegate once; the next present() opens a new dialog.
void TestPhotos::albumPickerCancel()
{
    QFETCH(QString, how);
    writeImage(m_album->path(), QStringLiteral("p.png"), QSize(8, 8), Qt::blue);
    auto picker = Device::makePhotoPicker();
    auto delegate = std::make_shared<PickRecorder>();
    picker->setDelegate(delegate);
    picker->present(nullptr);
    QDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = visibleTopLevel<QDialog>(QStringLiteral("photoPicker"))));
    QVERIFY(!dialog->findChild<QDialogButtonBox *>()->buttons().first()->isEnabled()); // nothing ticked
    if (how == QLatin1String("button")) {
        dialog->findChild<QDialogButtonBox *>()->buttons().last()->click();
    } else if (how == QLatin1String("escape")) {
        QTest::keyClick(dialog->findChild<QListWidget *>(), Qt::Key_Escape);
    } else if (how == QLatin1String("close")) {
        dialog->close();
    } else {
        dialog->reject();
        dialog->reject();
    }
    QCOMPARE(delegate->cancels, 1);
    QCOMPARE(delegate->answers, 0);
    QTRY_VERIFY(!visibleTopLevel<QDialog>(QStringLiteral("photoPicker")));

    picker->present(nullptr);
    QTRY_VERIFY((dialog = visibleTopLevel<QDialog>(QStringLiteral("photoPicker"))));
    dialog->reject();
    QCOMPARE(delegate->cancels, 2);
}

void TestPhotos::cameraOffersImageFile()
{
    const QString path = writeImage(m_album->path(), QStringLiteral("shot.png"), QSize(32, 24), Qt::green);
    auto camera = Device::makeCamera();
    QList<QList<CameraShot>> answers;
    camera->setMaximumCount(1);
    camera->setCompletion([&answers](const QList<CameraShot> &shots) { answers << shots; });
    camera->present(nullptr);
    QFileDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = visibleTopLevel<QFileDialog>(QStringLiteral("cameraFileDialog"))));
    QCOMPARE(QDir(dialog->directory()).absolutePath(), QDir(m_album->path()).absolutePath());
    dialog->selectFile(path);
    static_cast<QDialog *>(dialog)->accept(); // the public slot of QDialog
    QTRY_COMPARE(answers.size(), 1);
    QCOMPARE(answers.first().size(), 1);
    QCOMPARE(answers.first().first().image.size(), QSize(32, 24));

    camera->present(nullptr);
    QTRY_VERIFY((dialog = visibleTopLevel<QFileDialog>(QStringLiteral("cameraFileDialog"))));
    dialog->reject();
    QTRY_COMPARE(answers.size(), 2);
    QVERIFY(answers.last().isEmpty()); // closed without a shot
}

void TestPhotos::doublesAnswerOrCancel()
{
    auto picker = std::make_shared<PhotoPickerDouble>();
    auto camera = std::make_shared<CameraDouble>();
    Device::install<PhotoPicker>(picker);
    Device::install<Camera>(camera);
    QWidget opener;

    auto delegate = std::make_shared<PickRecorder>();
    const auto madePicker = Device::makePhotoPicker();
    madePicker->setDelegate(delegate);
    madePicker->setMaximumCount(1);
    madePicker->present(&opener);
    QCOMPARE(picker->presentedFrom(), &opener);
    picker->answer({LibraryPhoto::fromImage(QImage(10, 10, QImage::Format_RGB32), 2000000),
                    LibraryPhoto::fromImage(QImage(20, 20, QImage::Format_RGB32), 5)});
    QCOMPARE(delegate->photos.size(), 1); // a picker never gives more than asked for
    QCOMPARE(delegate->photos.first().byteSize(), 2000000);
    picker->cancel();
    QCOMPARE(delegate->cancels, 1);

    QList<int> shotCounts;
    const auto madeCamera = Device::makeCamera();
    madeCamera->setCompletion([&shotCounts](const QList<CameraShot> &shots) { shotCounts << int(shots.size()); });
    madeCamera->present(&opener);
    camera->answer({QImage(5, 5, QImage::Format_RGB32)});
    camera->cancel();
    QCOMPARE(shotCounts, QList<int>({1, 0}));
    QCOMPARE(camera->presentCount(), 1);
}

LUMETRA_TEST_MAIN(TestPhotos)
#include "tst_photos.moc"
