#include "kit/views/Screen.h"

#include <QApplication>
#include <QRegularExpression>

namespace kit {
namespace {
QSize g_size = Screen::kDefaultSize;
}

QSize Screen::size() { return g_size; }

void Screen::setSize(const QSize &size)
{
    if (size.width() > 0 && size.height() > 0)
        g_size = size;
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setFont(defaultFont());
}

void Screen::configureFromArguments(const QStringList &arguments)
{
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) != QLatin1String("--screen"))
            continue;
        if (const auto size = sizeFromText(arguments.at(i + 1)))
            g_size = *size;
    }
    setSize(g_size);
}

std::optional<QSize> Screen::sizeFromText(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("\\A([0-9]{2,4})x([0-9]{2,4})\\z"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

qreal Screen::w(qreal px) { return px * width() / kDesignWidth; }
qreal Screen::h(qreal px) { return px * height() / kDesignHeight; }
qreal Screen::fontSize(qreal pt) { return width() * pt / 414.0; }

QFont Screen::font(qreal pt)
{
    // Phone points are window pixels here, so sizes are pixel sizes.
    QFont f;
    f.setPixelSize(qMax(1, qRound(fontSize(pt))));
    return f;
}

QFont Screen::defaultFont()
{
    // Latin from DejaVu Sans, Chinese from WenQuanYi Micro Hei: both come with the packages the app installs.
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    f.setPixelSize(qMax(1, qRound(fontSize(kDefaultFontPt))));
    f.setWeight(QFont::Normal);
    f.setItalic(false);
    return f;
}

QFont Screen::boldFont(qreal pt)
{
    QFont f = font(pt);
    f.setBold(true);
    return f;
}

} // namespace kit
