#include "kit/device/SystemPhotoPicker.h"

#include "kit/device/LibraryPhoto.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit {
namespace {

constexpr int kIconSide = 96;
const QString kDoneTitle = QStringLiteral("完成");

} // namespace

SystemPhotoPicker::~SystemPhotoPicker()
{
    if (m_dialog)
        m_dialog->deleteLater();
}

QStringList SystemPhotoPicker::albumImages(const QString &folder)
{
    const QStringList patterns = {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"),
                                  QStringLiteral("*.bmp"), QStringLiteral("*.gif"),  QStringLiteral("*.webp")};
    QStringList paths;
    const QFileInfoList files = QDir(folder).entryInfoList(patterns, QDir::Files | QDir::Readable, QDir::Time);
    for (const QFileInfo &file : files)
        paths << file.absoluteFilePath();
    return paths;
}

void SystemPhotoPicker::present(QWidget *from)
{
    if (m_dialog)
        return;
    auto *dialog = new QDialog(from ? from->window() : nullptr);
    m_dialog = dialog;
    dialog->setObjectName(QStringLiteral("photoPicker"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *list = new QListWidget(dialog);
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(kIconSide, kIconSide));
    list->setResizeMode(QListView::Adjust);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    auto *buttons = new QDialogButtonBox(dialog);
    QPushButton *done = buttons->addButton(kDoneTitle, QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    done->setEnabled(false);
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    fill(list);
    connect(list, &QListWidget::itemSelectionChanged, dialog, [this, list, done] { keepWithinLimit(list, done); });
    connect(buttons, &QDialogButtonBox::accepted, dialog, [this, dialog, list] {
        dialog->hide();
        finish(list);
    });
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The cancel button, Escape and the window's close all reject the dialog; a pick only hides it.
    connect(dialog, &QDialog::rejected, this, [this, dialog] {
        if (m_dialog != dialog)
            return;       // already answered
        m_dialog.clear(); // the dialog deletes itself; the next present() opens a new one
        deliverCancel();
    });
    if (from)
        dialog->resize(from->window()->size());
    dialog->open();
}

void SystemPhotoPicker::fill(QListWidget *list)
{
    const QStringList paths = albumImages(albumFolder());
    for (const QString &path : paths) {
        const QImage icon = readFittedImage(path, QSize(kIconSide, kIconSide));
        auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(icon)), QFileInfo(path).fileName(), list);
        item->setData(Qt::UserRole, path);
    }
}

// Ticking one more than the limit allows takes back the newest tick.
void SystemPhotoPicker::keepWithinLimit(QListWidget *list, QPushButton *done)
{
    QList<QListWidgetItem *> selected = list->selectedItems();
    if (selected.size() > effectiveLimit() && list->currentItem() && list->currentItem()->isSelected()) {
        const QSignalBlocker blocker(list);
        list->currentItem()->setSelected(false);
        selected = list->selectedItems();
    }
    done->setEnabled(!selected.isEmpty());
    done->setText(selected.isEmpty() ? kDoneTitle : QStringLiteral("%1(%2)").arg(kDoneTitle).arg(selected.size()));
}

void SystemPhotoPicker::finish(QListWidget *list)
{
    QList<LibraryPhoto> photos;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            photos << LibraryPhoto::fromFile(list->item(row)->data(Qt::UserRole).toString());
    }
    m_dialog->close();
    m_dialog.clear();
    deliverPicked(photos);
}

} // namespace kit
