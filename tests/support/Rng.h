#pragma once

// Seeded random choices for tests that build many pages: one seed always gives the same pages.

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

struct Rng {
    QRandomGenerator g;
    explicit Rng(quint32 seed) : g(seed) {}
    int below(int n) { return int(g.bounded(n)); }
    bool chance(int percent) { return below(100) < percent; }
    QString pick(const QStringList &list) { return list.at(below(int(list.size()))); }
    // Up to maxLength characters drawn from the alphabet.
    QString from(const QString &alphabet, int maxLength)
    {
        QString s;
        for (int i = below(maxLength + 1); i > 0; --i)
            s += alphabet.at(below(int(alphabet.size())));
        return s;
    }
};
