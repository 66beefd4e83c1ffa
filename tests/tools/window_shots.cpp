// Draws every window of the program, in a language and under a desktop palette, into PNG files, so that
// they can be looked at for cut-off or unreadable texts:
//     window_shots de dark shots/        (language "" or "en" is English; palette light, dark or contrast)
// Run it on a real display (Xvfb with a window manager will do), not the offscreen platform.
#include "EveryWindow.h"
#include "UiFixture.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using namespace qv;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 4) {
        qWarning("usage: window_shots <language> <light|dark|contrast> <folder>");
        return 2;
    }
    const QString language =
        QString::fromLocal8Bit(argv[1]) == QLatin1String("en") ? QString() : QString::fromLocal8Bit(argv[1]);
    const QString palette = QString::fromLocal8Bit(argv[2]);
    const QDir folder(QString::fromLocal8Bit(argv[3]));
    QDir().mkpath(folder.path());
    setUpTestApplication();
    QApplication::setPalette(desktopPalette(palette));
    TestLanguage speaking(language);
    UiFixture f;
    std::unique_ptr<QWidget> help;
    const QList<QWidget *> windows = openEveryWindow(f, help);
    for (QWidget *window : windows) {
        window->show();
        window->raise();
        QTest::qWait(150);
        const QString file = folder.filePath(
            QStringLiteral("%1-%2-%3.png")
                .arg(language.isEmpty() ? QStringLiteral("en") : language, palette, window->objectName()));
        if (!window->grab().save(file))
            qWarning("could not write %s", qPrintable(file));
        window->hide();
    }
    return 0;
}
