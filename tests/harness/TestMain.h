#pragma once
// Entry point of every QTest program: a private config, data and cache location per run,
// so tests never see each other's files or the user's, the log's secret keys handed over as the app's start-up
// does, the platform's default font where the run plays an odd one (LUMETRA_PLATFORM_FONT_PX), and the phone screen
// of the run (LUMETRA_TEST_SCREEN, 414x736 by default), which settles the app's own fonts as its start-up does.
#include "api/LogSecrets.h"
#include "harness/DrawnText.h"
#include "kit/views/Screen.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace harness {

// Points the standard locations at fresh folders under `root` before the application starts.
void isolateStandardLocations(const QString &root);
// Writes and lets go of what the program still holds open under those folders, before they are removed.
void releaseStandardLocations();
// Plays a platform whose default font is odd, as LUMETRA_PLATFORM_FONT_PX asks ("23": DejaVu Serif of 23 pixels, for
// every widget and for the kinds a desktop's theme gives fonts of their own), until the app's start-up settles its
// fonts: a widget still taking the platform's shows it.
void playPlatformFont();

} // namespace harness

#define LUMETRA_TEST_MAIN(TestClass)                                                                                   \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QTemporaryDir home;                                                                                            \
        harness::isolateStandardLocations(home.path());                                                                \
        QApplication app(argc, argv);                                                                                  \
        QApplication::setApplicationName(QStringLiteral("Lumetra"));                                                   \
        QApplication::setOrganizationName(QStringLiteral("Lumetra"));                                                  \
        api::handSecretKeysToLog();                                                                                    \
        harness::playPlatformFont();                                                                                   \
        kit::Screen::setSize(harness::phoneSize());                                                                    \
        TestClass test;                                                                                                \
        const int status = QTest::qExec(&test, argc, argv);                                                            \
        harness::releaseStandardLocations();                                                                           \
        return status;                                                                                                 \
    }
