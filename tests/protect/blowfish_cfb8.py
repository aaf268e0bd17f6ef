#!/usr/bin/python3
"""A second, independent implementation of the protected-string cipher, for the tests.

Blowfish itself is OpenSSL's, reached through Debian's python3-cryptography in ECB mode; the key derivation, the
IV and the feedback loops are written out here, so nothing is shared with the program's Botan code.

usage: /usr/bin/python3 blowfish_cfb8.py KEY-STRING MODE < lines > lines

One value per line. MODE is one of
  encrypt          hex plain bytes -> protected text (Base64 of Blowfish CFB-8)
  decrypt          protected text -> hex plain bytes
  encrypt-cfb64    hex plain bytes -> Base64 of Blowfish CFB with 64-bit feedback, same key and IV
  encrypt-zero-iv  hex plain bytes -> Base64 of Blowfish CFB-8 with an IV of eight 0 bytes

The fixed vectors in TestDecryptString.cpp were made with
  printf '%s\\n' HEX... | /usr/bin/python3 blowfish_cfb8.py "$(corvella-protect key)" encrypt
"""

import base64
import hashlib
import sys
import warnings

from cryptography.utils import CryptographyDeprecationWarning

warnings.filterwarnings("ignore", category=CryptographyDeprecationWarning)
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes  # noqa: E402


def block_encryptor(key_string):
    key = hashlib.sha1(key_string.encode("ascii")).digest()
    encryptor = Cipher(algorithms.Blowfish(key), modes.ECB()).encryptor()
    return lambda block: encryptor.update(block)


def cfb8(encrypt_block, iv, data, decrypting):
    register = bytearray(iv)
    out = bytearray()
    for byte in data:
        result = byte ^ encrypt_block(bytes(register))[0]
        out.append(result)
        register = register[1:] + bytes([byte if decrypting else result])
    return bytes(out)


def cfb64_encrypt(encrypt_block, iv, data):
    register = iv
    out = bytearray()
    for start in range(0, len(data), 8):
        chunk = data[start : start + 8]
        cipher = bytes(a ^ b for a, b in zip(chunk, encrypt_block(register)))
        out += cipher
        register = cipher
    return bytes(out)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    key_string, mode = sys.argv[1:]
    encrypt_block = block_encryptor(key_string)
    standard_iv = encrypt_block(b"\xff" * 8)
    for line in sys.stdin.read().splitlines():
        if mode == "decrypt":
            print(cfb8(encrypt_block, standard_iv, base64.b64decode(line, validate=True), True).hex())
            continue
        plain = bytes.fromhex(line)
        if mode == "encrypt":
            cipher = cfb8(encrypt_block, standard_iv, plain, False)
        elif mode == "encrypt-cfb64":
            cipher = cfb64_encrypt(encrypt_block, standard_iv, plain)
        elif mode == "encrypt-zero-iv":
            cipher = cfb8(encrypt_block, b"\0" * 8, plain, False)
        else:
            sys.exit(__doc__)
        print(base64.b64encode(cipher).decode("ascii"))


main()
