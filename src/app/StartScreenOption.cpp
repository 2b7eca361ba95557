#include "app/StartScreenOption.h"

#include <QHash>

QString startScreenFromArguments(const QStringList &arguments, QString *error)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--open"));
    if (at < 0)
        return {};
    static const QHash<QString, QString> scenes{{QStringLiteral("wallet"), QStringLiteral("MyWalletViewController")},
                                                {QStringLiteral("points"), QStringLiteral("PointViewController")}};
    const QString scene = at + 1 < arguments.size() ? scenes.value(arguments.at(at + 1)) : QString();
    if (scene.isEmpty() && error)
        *error = QStringLiteral("--open takes wallet or points");
    return scene;
}
