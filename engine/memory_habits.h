#pragma once
// How the process asks for memory.

namespace eng {

// Blocks of pixels and sound (128 KB and more) taken from the system on their own and given
// back the moment they are freed. glibc otherwise raises that size as such blocks are freed,
// until they come from the shared heap, where the holes a picture leaves stay resident: a
// walk of every room then holds twice what it uses. Called once, first thing.
void returnLargeBlocksToTheSystem();

} // namespace eng
