// Open of very large page files: the time it takes and the memory it needs at its peak.
//
//     build/bench/bench_open            every case, each in a process of its own
//     build/bench/bench_open CASE MB    one case: lines (short lines), line (one long line)
//
// Peak memory is the growth of the process's largest resident size while Open runs, so each
// case runs alone in a fresh process, and the page is written in small pieces beforehand.

#include "PageFiles.h"
#include "StringPage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

using namespace qv;

namespace {

rusage usageNow()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

// Processor time in milliseconds: on a shared machine the wall clock also counts other programs.
double processorMs(const rusage &u)
{
    return (double(u.ru_utime.tv_sec) + double(u.ru_stime.tv_sec)) * 1e3 +
           (double(u.ru_utime.tv_usec) + double(u.ru_stime.tv_usec)) / 1e3;
}

// A page file of about `megabytes` MB, written a piece at a time, with its three companions.
bool writeLargePage(const QString &path, const QString &shape, int megabytes)
{
    QFile page(path);
    if (!page.open(QIODevice::WriteOnly))
        return false;
    const QByteArray line = "<PRE><FONT FACE=Arial COLOR=#000000 SIZE=4>A line of the page</FONT></PRE>\r\n";
    QByteArray piece;
    while (piece.size() < (1 << 20))
        piece += shape == QLatin1String("lines") ? line : QByteArray(line.size(), 'x');
    piece.truncate(1 << 20);
    for (int i = 0; i < megabytes; ++i)
        if (page.write(piece) != piece.size())
            return false;
    page.write("\r\n");
    page.close();
    const auto put = [](const QString &companion, const QByteArray &bytes) {
        QFile file(companion);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    return put(guidePath(path), "Guide\r\n\r\n") && put(colourPath(path), " 16777215\r\n 0\r\n") &&
           put(listPath(path), "-- Line Break --\r\n");
}

int runCase(const QString &shape, int megabytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.html"));
    if (!writeLargePage(path, shape, megabytes)) {
        std::fprintf(stderr, "can't write %s\n", qPrintable(path));
        return 2;
    }
    StringPage page;
    const rusage before = usageNow();
    QElapsedTimer timer;
    timer.start();
    const PageRead read = readPageFiles(path);
    read.applyTo(page.doc);
    const qint64 ms = timer.elapsed();
    const rusage after = usageNow();
    const char *outcome = read.status == PageRead::Status::Opened ? "opened" : "refused";
    std::printf("%-5s %3d MB: %-7s %6lld ms (%6.0f ms of processor), peak memory +%ld MB, %lld characters kept\n",
                qPrintable(shape), megabytes, outcome, static_cast<long long>(ms),
                processorMs(after) - processorMs(before), (after.ru_maxrss - before.ru_maxrss) / 1024,
                static_cast<long long>(page.doc.htmlText().size()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3)
        return runCase(args[1], args[2].toInt());
    const struct {
        const char *shape;
        int megabytes;
    } cases[] = {{"lines", 100}, {"line", 100}, {"lines", 49}, {"line", 49}};
    for (const auto &c : cases) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(app.applicationFilePath(), {QString::fromLatin1(c.shape), QString::number(c.megabytes)});
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            return 1;
    }
    return 0;
}
