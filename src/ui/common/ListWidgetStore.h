/*
 * Serves the ListStore calls from a QListWidget it points to but does not own; the list must
 * outlive the store. Each call acts on the widget directly, so the widget is the only copy of the
 * entries.
 */
#pragma once

#include "TextStore.h"

#include <QListWidget>

namespace qv {

// The element list held by a list box.
class ListWidgetStore : public ListStore {
public:
    explicit ListWidgetStore(QListWidget *list) : m_list(list) {}

    int count() const override { return m_list->count(); }
    QString entry(int index) const override;
    void insertEntry(int index, const QString &entry) override;
    void removeEntry(int index) override;
    void clear() override { m_list->clear(); }
    int currentIndex() const override;
    void setCurrentIndex(int index) override;

private:
    QListWidget *m_list;
};

} // namespace qv
