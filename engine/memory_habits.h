#pragma once
// How the process asks for memory.

namespace eng {

// Blocks over 1 MB (decoded pictures, whole textures, sound) taken from the system on their
// own and given back the moment they are freed. glibc otherwise raises that size as such
// blocks are freed, until they come from the shared heap, where the holes a picture leaves
// stay resident: a walk of every room then holds twice what it uses. Smaller ones (a strip of
// a texture, 512 KB at most) come from the heap, which keeps up to 4 MB free at its top: pages
// given back and asked for again are faulted in afresh, which made a strip cost up to 3 ms
// on a virtual machine. Called once, first thing.
void returnLargeBlocksToTheSystem();

} // namespace eng
