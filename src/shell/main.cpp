/*
 * Hands the command line to the game and returns its result.
 */
#include "shell/play.h"

int main(int argc, char** argv) {
    return orvanta::play(argc, argv);
}
