namespace lm
{
// A widget whose handler has the name of a rule of the logic: its own call is no answer.
void QuietForm::Area_Save(int kind)
{
    Area_Save(kind + 1);
}
} // namespace lm
