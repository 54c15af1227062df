/*
 * Declares the records, state, error type and small helpers of a store of things.
 */
#pragma once
// Thing_Access(1) in a comment is no declaration.
namespace lm
{
struct ThingRec {
    int number = 0;
    QString name;
};
struct ThingState {
    int open = 0;
    void reset();
};
ThingState& storeState();
int Thing_Access(int mode, ThingRec& rec, int& ShowMsg);
void AllDB_Close();
enum class ThingDb { Index, Kakushu };
inline const QString kThingTable = QStringLiteral("F物");
constexpr int Thing_Width(int columns)
{
    // Two units a column: 3 columns give 6.
    return columns * 2;
}
namespace detail
{
int helper(int);
}
template <class Rec> struct ThingField {
    int column;
    // Const covers the descriptor; the record passed in stays writable.
    void write(Rec& rec) const;
};
struct ThingError : std::exception {
    int number = 0;
};
} // namespace lm
