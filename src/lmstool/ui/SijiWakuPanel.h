#pragma once
// The instruction-frame panel of the record sheet: a floating list of the work instructions as the
// work-instruction sheet prints them inside its instruction frame (number, mark and name), kept in step
// with the sheet's work list.

#include <QString>
#include <QWidget>

class QListWidget;

namespace lm
{

class SijiWakuPanel : public QWidget
{
    Q_OBJECT
public:
    // capacity: the most entries the frame takes.
    SijiWakuPanel(QWidget* owner, int capacity);

    struct Entry {
        QString name;
        int no = 0;
        QString mark;
    };
    // Adds an entry at the end (beyond the capacity nothing is added).
    void add(const Entry& entry);
    // Removes the entry at a 0-based position; the numbers behind it move up.
    void remove(int index);
    // Shows another mark for the entry at a 0-based position.
    void setMark(int index, const QString& mark);
    // Replaces every entry.
    void reload(const QVector<Entry>& entries);
    int count() const;
    QString rowText(int index) const;

private:
    static QString textOf(const Entry& e);
    QListWidget* list_ = nullptr;
    QVector<Entry> entries_;
    int capacity_;
};

} // namespace lm
