/*
 * Answers true only when applying the outcome of Sheet_Stored returns false.
 */
namespace lm
{
bool SheetBase::stored(int saved)
{
    return !applyOutcome(Sheet_Stored(saved));
}
} // namespace lm
