#!/usr/bin/python3
"""A server that misbehaves on purpose, for the synchronisation's tests, on
127.0.0.1 only: serveur-fautif.py PORT MODE, where MODE is
  erreur500  every request answered 500;
  tronque    every request answered 207 with a multistatus cut in the middle;
  enorme     every request answered 207 with a 50 MB body;
  muet       connections accepted and read, never answered;
  redirige   every request redirected to another host (127.0.0.2);
  ailleurs   the user's principal given on another host;
  lent       every request answered 500 after five seconds.
It ends by itself after two minutes at most."""
import socket
import sys
import threading
import time

PORT = int(sys.argv[1])
MODE = sys.argv[2]
FIN = time.monotonic() + 120

TRONQUE = (b'<?xml version="1.0" encoding="utf-8"?>\n<d:multistatus xmlns:d="DAV:"><d:response>'
           b'<d:href>/u1/</d:href><d:propstat><d:prop><d:current-user-principal><d:hr')


AILLEURS = (b'<?xml version="1.0" encoding="utf-8"?>\n<d:multistatus xmlns:d="DAV:"><d:response>'
            b'<d:href>/</d:href><d:propstat><d:prop><d:current-user-principal>'
            b'<d:href>https://ailleurs.example/u1/</d:href></d:current-user-principal></d:prop>'
            b'<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>')


def lit_requete(connexion):
    donnees = b""
    connexion.settimeout(5)
    while b"\r\n\r\n" not in donnees:
        morceau = connexion.recv(65536)
        if not morceau:
            return None
        donnees += morceau
    tete, _, corps = donnees.partition(b"\r\n\r\n")
    longueur = 0
    for ligne in tete.split(b"\r\n")[1:]:
        nom, _, valeur = ligne.partition(b":")
        if nom.strip().lower() == b"content-length":
            longueur = int(valeur.strip())
    while len(corps) < longueur:
        morceau = connexion.recv(65536)
        if not morceau:
            break
        corps += morceau
    return tete


def sert(connexion):
    try:
        while time.monotonic() < FIN:
            if lit_requete(connexion) is None:
                return
            if MODE == "muet":
                time.sleep(max(0, FIN - time.monotonic()))
                return
            if MODE == "lent":
                time.sleep(5)
            if MODE in ("erreur500", "lent"):
                corps = b"erreur"
                connexion.sendall(b"HTTP/1.1 500 Internal Server Error\r\nContent-Length: %d\r\n\r\n" % len(corps) + corps)
            elif MODE == "redirige":
                connexion.sendall(b"HTTP/1.1 301 Moved Permanently\r\nLocation: http://127.0.0.2:%d/dav/\r\n"
                                  b"Content-Length: 0\r\n\r\n" % PORT)
            elif MODE == "ailleurs":
                connexion.sendall(b"HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\n"
                                  b"Content-Length: %d\r\n\r\n" % len(AILLEURS) + AILLEURS)
            elif MODE == "tronque":
                connexion.sendall(b"HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\n"
                                  b"Content-Length: %d\r\n\r\n" % len(TRONQUE) + TRONQUE)
            elif MODE == "enorme":
                # No length: the body runs until the connection closes.
                connexion.sendall(b"HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\n"
                                  b"Connection: close\r\n\r\n")
                bloc = b"<x>" + b"a" * 65530 + b"</x>"
                envoye = 0
                while envoye < 50 * 1024 * 1024:
                    connexion.sendall(bloc)
                    envoye += len(bloc)
                return
    except OSError:
        pass
    finally:
        connexion.close()


def main():
    ecoute = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    ecoute.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    ecoute.bind(("127.0.0.1", PORT))
    ecoute.listen(8)
    ecoute.settimeout(1)
    while time.monotonic() < FIN:
        try:
            connexion, _ = ecoute.accept()
        except socket.timeout:
            continue
        threading.Thread(target=sert, args=(connexion,), daemon=True).start()


main()
