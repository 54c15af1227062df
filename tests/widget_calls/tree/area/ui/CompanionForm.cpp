namespace lm::area
{
void CompanionForm::Command1_Click()
{
    ExtProcess_Run(tool_, {});
    LinkProg_Photo(ports_, 3);
    // A pause and a path are no start of a program.
    WaitSeconds(0.5);
    path_ = Align_ProgramPath();
}
} // namespace lm::area
