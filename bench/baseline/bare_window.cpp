// The cold-start benchmark's baseline: the barest Qt Widgets program that draws what the app's tab bar
// draws first (the five tab titles in the same font and size, at the bottom of a window of the app's size).
// It links Qt Gui and Widgets only. Once its first frame has been drawn it prints "first-frame", the
// monotonic clock in nanoseconds and "cpu" with its processor time in microseconds, the same marker the app prints
// after its tab bar's first paint.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

constexpr int kWidth = 414; // the phone screen the app starts on, in points
constexpr int kHeight = 736;
constexpr int kBarHeight = 49;

class BareWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        QFont font;
        font.setPixelSize(10); // the tab titles' size on the 414-point screen
        painter.setFont(font);
        const QStringList titles = {QStringLiteral("首页"), QStringLiteral("发布"), QStringLiteral("运单"),
                                    QStringLiteral("消息"), QStringLiteral("我的")};
        const int slot = width() / int(titles.size());
        for (int i = 0; i < int(titles.size()); ++i)
            painter.drawText(QRect(i * slot, height() - kBarHeight, slot, kBarHeight), Qt::AlignCenter, titles.at(i));
        painter.end();
        if (m_reported)
            return;
        m_reported = true;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-frame %lld cpu %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                    static_cast<long long>(std::clock()) * 1000000 / CLOCKS_PER_SEC);
        std::fflush(stdout);
    }

private:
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
