/*
 * Runs the window tests offscreen, once GoogleTest has taken its own flags.
 */
#include "window/offscreen.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return orvanta::runTestsOffscreen(argc, argv);
}
