// The tree's table of save cases: one row for the clean flow's save.
const SaveCase kCases[] = {
    {.save = "save", .screen = "clean flow"},
};
