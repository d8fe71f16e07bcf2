#!/usr/bin/python3
"""A small CardDAV and CalDAV server for the synchronisation's tests, that
keeps no sync-token: the client must list the ETags (PROPFIND, Depth 1) and
read what changed (addressbook-multiget, calendar-multiget). Standard library
only, everything in memory, on 127.0.0.1 only:

    serveur-etags.py PORT

Users u1, u2, ... with the password "mdp-<user>" (Basic authentication); each
has, under /<user>/, one address book (contacts/) and one calendar (agenda/),
and may create others (MKCOL, MKCALENDAR). A sync-collection report is
refused (403), as servers without RFC 6578 do. PUT and DELETE honour
If-Match and If-None-Match: * (412). GET /_requetes (no authentication,
not counted) gives the number of requests served, in total and by method,
one "NAME COUNT" a line. The server ends by itself after ten minutes."""
import base64
import collections
import hashlib
import http.server
import re
import socketserver
import sys
import threading
import time
import xml.etree.ElementTree as ET
from urllib.parse import quote, unquote, urlsplit

PORT = int(sys.argv[1])
DUREE = 600

DAV = "DAV:"
CARDDAV = "urn:ietf:params:xml:ns:carddav"
CALDAV = "urn:ietf:params:xml:ns:caldav"
ET.register_namespace("d", DAV)
ET.register_namespace("c", CARDDAV)
ET.register_namespace("cal", CALDAV)

verrou = threading.Lock()
compteur = collections.Counter()
# path of a collection -> {"genre": "carnet"|"calendrier", "nom": str, "ressources": {name: (etag, bytes)}}
collections_ = {}
numero = [0]


def q(espace, nom):
    return "{%s}%s" % (espace, nom)


def collections_de(utilisateur):
    """The user's collections, made at the first request."""
    base = "/%s/" % utilisateur
    if base + "contacts/" not in collections_:
        collections_[base + "contacts/"] = {"genre": "carnet", "nom": "Contacts", "ressources": {}}
        collections_[base + "agenda/"] = {"genre": "calendrier", "nom": "Agenda", "ressources": {}}


def nouvel_etag(octets):
    numero[0] += 1
    return '"%d-%s"' % (numero[0], hashlib.sha1(octets).hexdigest()[:12])


class Gestionnaire(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    # --- answers

    def repond(self, statut, corps=b"", entetes=()):
        self.send_response(statut)
        for nom, valeur in entetes:
            self.send_header(nom, valeur)
        if corps and not any(n.lower() == "content-type" for n, _ in entetes):
            self.send_header("Content-Type", "application/xml; charset=utf-8")
        self.send_header("Content-Length", str(len(corps)))
        self.end_headers()
        self.wfile.write(corps)

    def multistatus(self, reponses):
        """207 with (decoded path, found, missing, status of a response without properties)."""
        racine = ET.Element(q(DAV, "multistatus"))
        for href, trouvees, absentes, statut in reponses:
            r = ET.SubElement(racine, q(DAV, "response"))
            ET.SubElement(r, q(DAV, "href")).text = quote(href)
            if statut:
                ET.SubElement(r, q(DAV, "status")).text = statut
                continue
            for elements, ligne in ((trouvees, "HTTP/1.1 200 OK"), (absentes, "HTTP/1.1 404 Not Found")):
                if not elements:
                    continue
                ps = ET.SubElement(r, q(DAV, "propstat"))
                prop = ET.SubElement(ps, q(DAV, "prop"))
                for e in elements:
                    prop.append(e)
                ET.SubElement(ps, q(DAV, "status")).text = ligne
        self.repond(207, b'<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(racine))

    # --- requests

    def corps(self):
        longueur = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(longueur) if longueur else b""

    def utilisateur(self):
        """The user of a right Basic authorization, else None (401 sent)."""
        entete = self.headers.get("Authorization", "")
        if entete.startswith("Basic "):
            try:
                nom, _, mdp = base64.b64decode(entete[6:]).decode("utf-8").partition(":")
            except ValueError:
                nom, mdp = "", ""
            if re.fullmatch(r"u[0-9]+", nom) and mdp == "mdp-" + nom:
                return nom
        self.repond(401, b"", [("WWW-Authenticate", 'Basic realm="test"')])
        return None

    def traite(self, methode):
        chemin = unquote(urlsplit(self.path).path)
        if methode == "GET" and chemin == "/_requetes":
            with verrou:
                texte = "".join("%s %d\n" % (n, c) for n, c in sorted(compteur.items()))
            self.corps()
            return self.repond(200, texte.encode(), [("Content-Type", "text/plain")])
        corps = self.corps()
        with verrou:
            compteur["total"] += 1
            compteur[methode] += 1
            utilisateur = self.utilisateur()
            if utilisateur is None:
                return None
            collections_de(utilisateur)
            if chemin.startswith("/.well-known/"):
                return self.repond(301, b"", [("Location", "/")])
            if chemin != "/" and not chemin.startswith("/%s/" % utilisateur):
                return self.repond(403)
            action = getattr(self, "fait_" + methode, None)
            if action is None:
                return self.repond(405)
            return action(chemin, corps, utilisateur)

    def do_GET(self):
        self.traite("GET")

    def do_PUT(self):
        self.traite("PUT")

    def do_DELETE(self):
        self.traite("DELETE")

    def do_PROPFIND(self):
        self.traite("PROPFIND")

    def do_REPORT(self):
        self.traite("REPORT")

    def do_MKCOL(self):
        self.traite("MKCOL")

    def do_MKCALENDAR(self):
        self.traite("MKCALENDAR")

    # --- resources

    @staticmethod
    def coupe(chemin):
        """(collection, name) of a resource's path, else (None, None)."""
        collection, _, nom = chemin.rpartition("/")
        collection += "/"
        if nom and collection in collections_:
            return collection, nom
        return None, None

    def conditions(self, existante):
        """False when If-Match / If-None-Match refuse the request (412 sent)."""
        si = self.headers.get("If-Match")
        sinon = self.headers.get("If-None-Match")
        if (sinon == "*" and existante) or (si is not None and (not existante or existante[0] != si)):
            self.repond(412)
            return False
        return True

    def fait_GET(self, chemin, _corps, _utilisateur):
        collection, nom = self.coupe(chemin)
        ressource = collections_[collection]["ressources"].get(nom) if collection else None
        if not ressource:
            return self.repond(404)
        genre = "text/vcard" if collections_[collection]["genre"] == "carnet" else "text/calendar"
        return self.repond(200, ressource[1], [("Content-Type", genre + "; charset=utf-8"), ("ETag", ressource[0])])

    def fait_PUT(self, chemin, corps, _utilisateur):
        collection, nom = self.coupe(chemin)
        if not collection:
            return self.repond(409)
        ressources = collections_[collection]["ressources"]
        existante = ressources.get(nom)
        if not self.conditions(existante):
            return None
        etag = nouvel_etag(corps)
        ressources[nom] = (etag, corps)
        return self.repond(204 if existante else 201, b"", [("ETag", etag)])

    def fait_DELETE(self, chemin, _corps, _utilisateur):
        collection, nom = self.coupe(chemin)
        ressources = collections_[collection]["ressources"] if collection else {}
        existante = ressources.get(nom)
        if not existante:
            return self.repond(404)
        if not self.conditions(existante):
            return None
        del ressources[nom]
        return self.repond(204)

    def fait_MKCOL(self, chemin, corps, _utilisateur, genre=None):
        chemin = chemin if chemin.endswith("/") else chemin + "/"
        if chemin in collections_ or chemin.count("/") != 3:
            return self.repond(405)
        nom = ""
        if corps:
            racine = ET.fromstring(corps)
            if genre is None and racine.find(".//" + q(CARDDAV, "addressbook")) is not None:
                genre = "carnet"
            element = racine.find(".//" + q(DAV, "displayname"))
            nom = (element.text or "") if element is not None else ""
        if genre is None:
            return self.repond(403)
        collections_[chemin] = {"genre": genre, "nom": nom, "ressources": {}}
        return self.repond(201)

    def fait_MKCALENDAR(self, chemin, corps, utilisateur):
        return self.fait_MKCOL(chemin, corps, utilisateur, "calendrier")

    # --- properties

    def proprietes(self, chemin, utilisateur, demandees):
        """(found, missing) elements of the properties asked for a path."""
        principal = "/%s/" % utilisateur
        collection = collections_.get(chemin)
        ressource = None
        if collection is None and chemin not in ("/", principal):
            parent, nom = self.coupe(chemin)
            ressource = collections_[parent]["ressources"].get(nom) if parent else None
        trouvees, absentes = [], []
        for nom in demandees:
            e = ET.Element(nom)
            if nom == q(DAV, "current-user-principal"):
                ET.SubElement(e, q(DAV, "href")).text = principal
            elif nom in (q(CARDDAV, "addressbook-home-set"), q(CALDAV, "calendar-home-set")) and chemin == principal:
                ET.SubElement(e, q(DAV, "href")).text = principal
            elif nom == q(DAV, "resourcetype"):
                if ressource is None:
                    ET.SubElement(e, q(DAV, "collection"))
                if collection is not None:
                    ET.SubElement(e, q(CARDDAV, "addressbook") if collection["genre"] == "carnet"
                                  else q(CALDAV, "calendar"))
            elif nom == q(DAV, "displayname") and collection is not None:
                e.text = collection["nom"]
            elif nom == q(DAV, "getetag") and ressource is not None:
                e.text = ressource[0]
            else:
                absentes.append(e)
                continue
            trouvees.append(e)
        return trouvees, absentes

    def fait_PROPFIND(self, chemin, corps, utilisateur):
        principal = "/%s/" % utilisateur
        if chemin + "/" in collections_ or chemin + "/" == principal:
            chemin += "/"
        if chemin not in ("/", principal) and chemin not in collections_:
            parent, nom = self.coupe(chemin)
            if not parent or nom not in collections_[parent]["ressources"]:
                return self.repond(404)
        prop = ET.fromstring(corps).find(q(DAV, "prop")) if corps else None
        demandees = [e.tag for e in prop] if prop is not None else [q(DAV, "resourcetype"), q(DAV, "getetag")]
        chemins = [chemin]
        if self.headers.get("Depth", "1") == "1":
            if chemin == principal:
                chemins += sorted(c for c in collections_ if c.startswith(principal))
            elif chemin in collections_:
                chemins += [chemin + n for n in sorted(collections_[chemin]["ressources"])]
        self.multistatus([(c,) + self.proprietes(c, utilisateur, demandees) + (None,) for c in chemins])

    def fait_REPORT(self, chemin, corps, _utilisateur):
        racine = ET.fromstring(corps)
        if racine.tag == q(DAV, "sync-collection"):
            return self.repond(403, b'<?xml version="1.0" encoding="utf-8"?>\n'
                                    b'<d:error xmlns:d="DAV:"><d:supported-report/></d:error>')
        if racine.tag not in (q(CARDDAV, "addressbook-multiget"), q(CALDAV, "calendar-multiget")):
            return self.repond(403)
        collection = collections_.get(chemin)
        if collection is None:
            return self.repond(404)
        donnees = q(CARDDAV, "address-data") if collection["genre"] == "carnet" else q(CALDAV, "calendar-data")
        reponses = []
        for element in racine.findall(q(DAV, "href")):
            href = unquote(element.text or "")
            parent, nom = self.coupe(href)
            ressource = collections_[parent]["ressources"].get(nom) if parent == chemin else None
            if ressource is None:
                reponses.append((href, [], [], "HTTP/1.1 404 Not Found"))
                continue
            etag = ET.Element(q(DAV, "getetag"))
            etag.text = ressource[0]
            contenu = ET.Element(donnees)
            contenu.text = ressource[1].decode("utf-8")
            reponses.append((href, [etag, contenu], [], None))
        self.multistatus(reponses)


class Serveur(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    serveur = Serveur(("127.0.0.1", PORT), Gestionnaire)
    threading.Thread(target=serveur.serve_forever, daemon=True).start()
    print("pret", flush=True)
    time.sleep(DUREE)
    serveur.shutdown()


main()
