/*
 * Flattens a display tree into a byte string by a depth-first walk, each object's fields in one
 * fixed order and then its children in brackets. Values go in as the machine's own bytes, which
 * suits comparing two strings made by the same program.
 */
#include "engine/display/drawn_state.h"

#include <cstring>

namespace eng {

namespace {

template <typename T> void put(std::string& out, const T& v) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    out.append(bytes, sizeof(T));
}

// The length goes first so that neighbouring strings cannot run together: "ab" then "c" differs
// from "a" then "bc".
void putText(std::string& out, const std::string& s) {
    put(out, s.size());
    out += s;
}

void putColour(std::string& out, const Color& c) {
    put(out, c.r);
    put(out, c.g);
    put(out, c.b);
}

void writeNode(const Node& n, std::string& out) {
    if (!n.visible || n.alpha <= 0)
        return; // draws nothing, and nothing below it draws
    put(out, static_cast<char>(n.kind));
    // A new property that changes pixels must be written in this function too, or changing it
    // alone leaves the bytes equal.
    for (double v :
         {n.x, n.y, n.w, n.h, n.rotation, n.anchorX, n.anchorY, n.alpha, n.strokeWidth, n.exposure,
          n.cornerRadius, n.fontSize, n.lineEnd.x, n.lineEnd.y, n.scrollX, n.scrollY})
        put(out, v);
    putColour(out, n.fill);
    put(out, static_cast<char>(n.blend));
    // The flag keeps an absent stroke distinct from a present one.
    put(out, n.stroke.has_value());
    if (n.stroke)
        putColour(out, *n.stroke);
    put(out, n.pictureFill.has_value());
    if (n.pictureFill) {
        putText(out, n.pictureFill->file);
        putText(out, n.pictureFill->file2);
        put(out, static_cast<char>(n.pictureFill->blend));
    }
    putText(out, n.file);
    putText(out, n.text);
    // The children as one bracketed run, so that moving an object between groups counts.
    out += '(';
    for (const NodePtr& c : n.children())
        writeNode(*c, out);
    out += ')';
}

} // namespace

void writeDrawnState(const Node& root, std::string& out) {
    out.clear();
    writeNode(root, out);
}

void appendDrawnState(const Node& root, std::string& out) {
    writeNode(root, out);
}

} // namespace eng
