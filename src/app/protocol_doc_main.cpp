// Writes the server functions into docs/protocol.md, between its markers, from their declarations.

#include "app/protocol_doc.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: orvanta-protocol-doc docs/protocol.md\n";
        return 2;
    }
    std::stringstream text;
    // The temporary stream closes with this statement, before the same path is opened for writing.
    // A file that can't be read leaves the text empty.
    text << std::ifstream(argv[1]).rdbuf();
    const auto written = orvanta::withFunctionReference(text.str());
    if (!written) {
        std::cerr << argv[1] << " lacks the markers of its written parts.\n";
        return 1;
    }
    std::ofstream out(argv[1], std::ios::trunc);
    out << *written;
    // Flushing brings out errors still hidden in the buffer, and a failed opening too.
    if (!out.flush()) {
        std::cerr << "Could not write " << argv[1] << ".\n";
        return 1;
    }
    return 0;
}
