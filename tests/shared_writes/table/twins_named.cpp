// A case for each of two saves of one name, each named with its file.
const SaveCase kCases[] = {
    {.save = "a/flow.cpp:save", .screen = "the first twin"},
    {.save = "b/flow.cpp:save", .screen = "the second twin"},
};
