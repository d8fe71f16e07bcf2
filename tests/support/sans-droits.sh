#!/bin/sh
# Runs a test program as an ordinary user: file permissions mean nothing to the
# super-user, so the tests of read-only files and folders would only skip.
# As an ordinary user already, runs it as it is.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null 2>&1; then
    export HOME=/tmp
    exec setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
fi
exec "$@"
