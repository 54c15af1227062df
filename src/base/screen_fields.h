#pragma once
// The entry fields of a screen as plain values, for every screen's snapshot: each control hands its value
// into its field as it changes, the screen shows the fields on its controls (controls/field_apply.h), and
// its rules read and write them without widgets.

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace lm
{

// A text field: its text, its Tag (a code field keeps the entry's code at its start) and its states.
struct TextField {
    QString Text;
    QString Tag;
    bool Enabled = true;
    bool Visible = true;
};

// A number field: its value (a value outside the field's range is never stored), its Tag and states.
// Empty is the box's empty state (no value typed) where a screen tells it from 0; Text is the value as
// the box shows it, where a screen prints that.
struct NumberField {
    int32_t Value = 0;
    QString Tag{};
    bool Enabled = true;
    bool Visible = true;
    bool Empty = true;
    QString Text{};
};

// A number field given a value (0 included): it is no longer empty.
inline void NumberField_Set(NumberField& n, int32_t value)
{
    n.Value = value;
    n.Empty = false;
}

// A date field: a null QDate is no date (the box's empty state or the date 0).
struct DateField {
    QDate Value;
    bool Enabled = true;
    bool Visible = true;
    bool holdsDate() const { return Value.isValid(); }
};

// A check box: value 1 ticked, 0 clear.
struct CheckField {
    int Value = 0;
    bool Enabled = true;
    bool Visible = true;
};

// A list: its text, the chosen position (-1 none) and, where a screen fills it, its entries.
struct ComboField {
    QString Text;
    int ListIndex = -1;
    bool Enabled = true;
    QStringList Items;
};

} // namespace lm
