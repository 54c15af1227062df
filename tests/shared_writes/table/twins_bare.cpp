// One case naming a function two files give a save: it would stand for both.
const SaveCase kCases[] = {
    {.save = "save", .screen = "one of the twins"},
};
