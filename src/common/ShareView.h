#pragma once
// The share sheet: rises from the bottom of the current screen over a dimmed backdrop; a touch on the
// backdrop lowers it again. Its four share buttons do nothing.
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace kit {
class ViewController;
}

class ShareView : public QWidget
{
    Q_OBJECT
public:
    // The sheet from the nib "ShareView" with the five texts, placed below the bottom edge of the screen.
    // It belongs to the caller until show() puts it into the current screen's view.
    static ShareView *initWithUrl(const QString &urlStr, const QString &title, const QString &des,
                                  const QString &thumbImageName, const QString &thumbImageURL);
    explicit ShareView(QWidget *parent = nullptr);

    // Dims the current screen (the top of the selected tab's stack in the app's tab bar controller) and slides the
    // sheet up until its bottom meets the bottom of the screen.
    void show();
    // Slides the sheet back below the screen and removes the backdrop at once.
    void remove();

    void shareToQQ() {}
    void shareToWeixin() {}
    void shareToFriends() {}
    void shareToWeibo() {}

    // The sheet's height on the current screen: 560/2208 of the screen height.
    static int sheetHeight();

    QString urlStr;
    QString title;
    QString des;
    QString imageName;
    QString imageUrl;

    QWidget *backdrop() const { return m_backView; }

private:
    static kit::ViewController *currentScreen();
    // The sheet's frame in `host` coordinates: just below the screen's bottom edge, or risen onto it.
    static QRect frameIn(const QWidget *host, bool risen);

    QRect m_rect;
    QPointer<QWidget> m_backView;
};
