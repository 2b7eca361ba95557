// The cold-start benchmark's baseline: the barest Qt Widgets program that draws the texts of the app's first
// frame (the logged-in driver's home tab) in the same fonts and sizes, where the app draws them: the clock, the
// blue top bar with the city and the title, the four entries and the five tab titles, in a window of the app's
// size. It links Qt Gui and Widgets only. Once its first frame has been drawn and flushed (a zero timer started in
// the paint runs after the pass) it prints "first-frame", the monotonic clock in nanoseconds and "cpu" with its
// processor time in microseconds, the same marker the app prints once its first frame is out.
#include <QApplication>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

constexpr int kWidth = 414; // the phone screen the app starts on, in points (pixels here)
constexpr int kHeight = 736;
constexpr int kStatusBarHeight = 20;
constexpr int kTopBarHeight = 64;
constexpr int kTabBarHeight = 49;

QFont pixelFont(int pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

class BareWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        drawTopBar(painter);
        drawEntries(painter);
        drawTabTitles(painter);
        painter.end();
        if (!m_reported)
            QTimer::singleShot(0, this, &BareWindow::reportFirstFrame);
        m_reported = true;
    }

private:
    static void reportFirstFrame()
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-frame %lld cpu %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                    static_cast<long long>(std::clock()) * 1000000 / CLOCKS_PER_SEC);
        std::fflush(stdout);
    }

    void drawTopBar(QPainter &painter)
    {
        painter.fillRect(0, 0, width(), kTopBarHeight, QColor(0x67, 0xa9, 0xeb));
        painter.setPen(Qt::white);
        painter.setFont(pixelFont(12, true));
        painter.drawText(QRect(0, 0, width(), kStatusBarHeight), Qt::AlignCenter,
                         QTime::currentTime().toString(QStringLiteral("HH:mm")));
        const QRect band(0, kStatusBarHeight, width(), kTopBarHeight - kStatusBarHeight);
        painter.setFont(pixelFont(15));
        painter.drawText(band.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("上海"));
        painter.setFont(pixelFont(17, true));
        painter.drawText(band, Qt::AlignCenter, QStringLiteral("首页"));
    }

    void drawEntries(QPainter &painter)
    {
        painter.setPen(QColor(0x33, 0x33, 0x33));
        painter.setFont(pixelFont(14));
        const QStringList entries
            = {QStringLiteral("专线"), QStringLiteral("货源"), QStringLiteral("车源"), QStringLiteral("更多")};
        const int headerHeight = (height() - kTopBarHeight - 44) / 2;
        const int top = kTopBarHeight + headerHeight * 2 / 3;
        const int slot = width() / int(entries.size());
        for (int i = 0; i < int(entries.size()); ++i)
            painter.drawText(QRect(i * slot, top, slot, headerHeight / 3), Qt::AlignCenter, entries.at(i));
    }

    void drawTabTitles(QPainter &painter)
    {
        painter.setPen(QColor(0x99, 0x99, 0x99));
        painter.setFont(pixelFont(10)); // the tab titles' size on the 414-point screen
        const QStringList titles = {QStringLiteral("首页"), QStringLiteral("发布"), QStringLiteral("运单"),
                                    QStringLiteral("消息"), QStringLiteral("我的")};
        const int slot = width() / int(titles.size());
        for (int i = 0; i < int(titles.size()); ++i)
            painter.drawText(QRect(i * slot, height() - kTabBarHeight, slot, kTabBarHeight), Qt::AlignCenter,
                             titles.at(i));
    }

    bool m_reported = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(kWidth, kHeight);
    window.show();
    return app.exec();
}
