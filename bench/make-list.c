/* Writes a mailing list of made-up but realistic addresses, one per line with LF line ends, of exactly the byte
 * size asked for. The generator has a fixed seed, so every run writes the same file.
 *
 *   make-list BYTES > list.txt
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Picked from at random by PICK. The longest entries here and in lastNames have nine letters, and
   that limits the length of the local part that putLocalPart writes. */
static const char* const firstNames[] = {
    "james",   "mary",    "john",   "patricia", "robert", "jennifer", "michael", "linda",    "william", "elizabeth",
    "david",   "barbara", "richard", "susan",   "joseph", "jessica",  "thomas",  "sarah",    "charles", "karen",
    "chris",   "nancy",   "daniel", "lisa",     "matt",   "betty",    "anthony", "sandra",   "mark",    "ashley",
    "paul",    "emily",   "steven", "donna",    "andrew", "michelle", "kevin",   "carol",    "brian",   "amanda",
    "george",  "melissa", "ed",     "deborah",  "ron",    "laura",    "tim",     "kim",      "jason",   "amy",
    "jeff",    "anna",    "ryan",   "emma",     "jacob",  "olivia",   "noah",    "sophia",   "liam",    "mia",
    "lucas",   "chloe",   "jan",    "eva",      "pierre", "marie",    "luca",    "giulia",   "hans",    "anke",
    "sven",    "ingrid",  "pedro",  "lucia",    "ivan",   "olga",     "piotr",   "zofia",    "ahmed",   "fatima",
    "wei",     "li",      "hiroshi", "yuki",    "raj",    "priya",    "kwame",   "amara",    "mateo",   "valentina",
    "oliver",  "isla",    "leon",   "lea",      "finn",   "hanna",    "max",     "nora",     "tom",     "zoe",
};

static const char* const lastNames[] = {
    "smith",    "johnson",  "williams", "brown",   "jones",     "garcia",    "miller",  "davis",    "rodriguez",
    "martinez", "hernandez", "lopez",   "gonzalez", "wilson",   "anderson",  "thomas",  "taylor",   "moore",
    "jackson",  "martin",   "lee",      "perez",   "thompson",  "white",     "harris",  "sanchez",  "clark",
    "ramirez",  "lewis",    "robinson", "walker",  "young",     "allen",     "king",    "wright",   "scott",
    "torres",   "nguyen",   "hill",     "flores",  "green",     "adams",     "nelson",  "baker",    "hall",
    "rivera",   "campbell", "mitchell", "carter",  "roberts",   "mueller",   "schmidt", "schneider", "fischer",
    "weber",    "meyer",    "wagner",   "becker",  "dubois",    "moreau",    "laurent", "rossi",    "russo",
    "ferrari",  "esposito", "bianchi",  "novak",   "kowalski",  "nowak",     "ivanov",  "petrov",   "jansen",
    "devries",  "bakker",   "visser",   "larsen",  "nielsen",   "hansen",    "berg",    "lindqvist", "kim",
    "park",     "chen",     "wang",     "zhang",   "liu",       "tanaka",    "suzuki",  "sato",     "singh",
    "patel",    "shah",     "okafor",   "mensah",  "silva",     "santos",    "oliveira", "costa",
};

/* Free mail providers, listed more than once where they are more common. */
static const char* const providers[] = {
    "gmail.com",   "gmail.com",     "gmail.com",     "gmail.com",   "gmail.com",   "yahoo.com",   "yahoo.com",
    "hotmail.com", "hotmail.com",   "outlook.com",   "outlook.com", "aol.com",     "icloud.com",  "live.com",
    "msn.com",     "comcast.net",   "verizon.net",   "att.net",     "gmx.de",      "gmx.net",     "web.de",
    "t-online.de", "yahoo.co.uk",   "btinternet.com", "orange.fr",  "free.fr",     "laposte.net", "libero.it",
    "mail.ru",     "yandex.ru",     "wp.pl",         "seznam.cz",   "qq.com",      "163.com",     "naver.com",
    "proton.me",   "protonmail.com", "zoho.com",     "bigpond.com", "shaw.ca",     "uol.com.br",  "rediffmail.com",
};

static const char* const words[] = {
    "acme",   "blue",   "river",  "north",  "global", "smart",   "green",  "media",  "tech",   "data",
    "cloud",  "first",  "metro",  "apex",   "nova",   "summit",  "bright", "coast",  "pixel",  "iron",
    "oak",    "silver", "urban",  "alpha",  "prime",  "swift",   "union",  "vista",  "harbor", "maple",
    "delta",  "star",   "solar",  "pine",   "quantum", "rapid",  "stone",  "west",   "east",   "lake",
    "design", "labs",   "group",  "works",  "health", "law",     "foods",  "travel", "energy", "systems",
    "school", "bank",   "city",   "clinic", "studio", "partners", "hotel", "farm",   "motors", "press",
};

static const char* const topLevelDomains[] = {
    "com", "com", "com", "com", "com", "net", "net", "org", "org", "de",    "co.uk", "fr",   "it", "nl",
    "es",  "ca",  "com.au", "io", "biz", "info", "us",  "ch",  "at",  "be", "se",    "pl",   "jp", "com.br",
    "in",  "edu", "co",  "eu",  "dk",  "no",  "fi",  "ie",  "cz",  "ru",
};

/* Roles that companies give a shared mailbox. */
static const char* const roles[] = {
    "info", "sales", "contact", "office", "support", "admin", "hello", "billing", "jobs", "service", "news", "team",
};

/* Gives the element count of a true array. Applied to a pointer it would give a wrong count, so
   every table stays an array. */
#define COUNT(table) (sizeof(table) / sizeof(table[0]))

/* The generator's only state. It is seeded the same on every run, so the sequence of draws, and
   with it the file, repeats for a given size. It must not be zero, because from zero every shift
   and xor leaves it zero. */
static uint64_t state = 0x2545F4914F6CDD1Dull;

/* xorshift64*: fast, and good enough to vary made-up addresses. */
static uint64_t nextRandom(void)
{
    /* Three shift-xor steps scramble the stored state. The multiply below mixes only the returned
       value, not the state. */
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1Dull;
}

/* Maps the top 32 bits of a draw onto 0 .. limit-1 by a multiply and a shift instead of a modulo.
   With top bits 0x80000000 and limit 12: (2^31 × 12) >> 32 = 6. The result is below limit for any
   limit of at least 1, because the top bits are below 2^32. */
static unsigned below(unsigned limit)
{
    return (unsigned)(((nextRandom() >> 32) * limit) >> 32);
}

/* Makes one draw per use. The table must be a true array so that COUNT sees its size. */
#define PICK(table) table[below(COUNT(table))]

/* Copies text without its terminating NUL and returns the byte after it, so calls nest:
   put(put(at, a), b) writes a, then b. The caller provides the room. */
static char* put(char* at, const char* text)
{
    const size_t length = strlen(text);
    memcpy(at, text, length);
    return at + length;
}

/* Writes the decimal digits with no sign and no NUL; the do-while makes 0 write "0". The digits
   are gathered backwards and then reversed: 1987 is stored as 7, 8, 9, 1 and written as 1987.
   Twelve slots hold the ten digits of a 32-bit unsigned. */
static char* putNumber(char* at, unsigned number)
{
    char digits[12];
    int count = 0;
    do {
        digits[count++] = (char)('0' + number % 10);
        number /= 10;
    } while (number);
    while (count)
        *at++ = digits[--count];
    return at;
}

/* Writes a person's mailbox name in one of twelve equally likely shapes. The innermost put runs
   first, so the nesting reads inside out: case 4 with james, smith and a draw of 41 writes
   james.smith42. The longest shapes, cases 4 and 10, reach 21 bytes with nine-letter names. */
static char* putLocalPart(char* at)
{
    const char* first = PICK(firstNames);
    const char* last = PICK(lastNames);
    /* Cases 0 to 2 share one shape, so first.last comes up for a quarter of the draws; a draw of
       11 falls to default. */
    switch (below(12)) {
    case 0: case 1: case 2: /* the most common: first.last */
        at = put(put(put(at, first), "."), last);
        break;
    case 3:
        at = put(put(at, first), last);
        break;
    case 4:
        at = putNumber(put(put(put(at, first), "."), last), 1 + below(99));
        break;
    case 5:
        *at++ = first[0];
        at = put(put(at, "."), last);
        break;
    case 6:
        at = put(put(put(at, first), "_"), last);
        break;
    case 7:
        at = putNumber(put(at, first), 1950 + below(60));
        break;
    case 8:
        at = put(put(put(at, last), "."), first);
        break;
    case 9:
        *at++ = first[0];
        at = putNumber(put(at, last), below(1000));
        break;
    case 10:
        /* The name ends in a digit followed by the last name's initial, as in mary.lee7l. */
        at = putNumber(put(put(put(at, first), "."), last), below(10));
        *at++ = last[0];
        break;
    default:
        at = putNumber(put(put(at, first), "_"), below(10000));
        break;
    }
    return at;
}

/* Writes one word, then, with equal chances, a second word joined directly, a second word after a
   hyphen, or nothing. A dot and a top-level domain follow, as in river-pixel.com. With
   eight-letter words and a six-letter domain it reaches at most 24 bytes. */
static char* putCompanyDomain(char* at)
{
    at = put(at, PICK(words));
    switch (below(3)) {
    case 0:
        at = put(at, PICK(words));
        break;
    case 1:
        at = put(put(at, "-"), PICK(words));
        break;
    default:
        break;
    }
    return put(put(at, "."), PICK(topLevelDomains));
}

/* One address and its LF, never longer than 80 bytes. */
static char* putAddress(char* at)
{
    /* Draws 0 to 19: 0 and 1 (10 %) give a role at a company domain, 2 to 6 (25 %) a person at a
       company domain, and 7 to 19 (65 %) a person at a free provider. The longest case is 21 + 1 +
       24 + LF = 47 bytes, well inside 80. */
    const unsigned kind = below(20);
    if (kind < 2) {
        at = put(at, PICK(roles));
        at = putCompanyDomain(put(at, "@"));
    } else if (kind < 7) {
        at = putCompanyDomain(put(putLocalPart(at), "@"));
    } else {
        at = put(put(putLocalPart(at), "@"), PICK(providers));
    }
    *at++ = '\n';
    return at;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fputs("usage: make-list BYTES > FILE\n", stderr);
        return 2;
    }
    /* An argument that is not a number parses as 0. The loop then writes nothing, giving an empty
       file and status 0. */
    uint64_t left = strtoull(argv[1], NULL, 10);
    enum { kBufferSize = 1 << 20, kLongestLine = 80 };
    /* Static because one MiB is large for the stack. The 80 spare bytes let one more line go in
       when the fill is just below kBufferSize, since the flush check comes only after the append. */
    static char buffer[kBufferSize + kLongestLine];
    char* end = buffer;
    while (left > 0) {
        /* Room for twice the 80-byte limit of putAddress. */
        char line[2 * kLongestLine];
        size_t length = (size_t)(putAddress(line) - line);
        /* Padding starts when writing the new line would leave fewer than 16 bytes. Every line
           written before this point leaves at least 16, so the padded line has at least 16 bytes
           unless the whole request is smaller. With 30 bytes left it becomes z, sixteen zeros,
           @example.org and LF. */
        if (left < length + 16) {
            /* The last line fills the size asked for exactly: a plain address padded with digits. */
            length = (size_t)left;
            if (length > 1) {
                memset(line, '0', length - 1);
                memcpy(line, "z", 1);
                if (length > 13)
                    memcpy(line + length - 13, "@example.org", 12);
            }
            line[length - 1] = '\n';
        }
        memcpy(end, line, length);
        end += length;
        left -= length;
        /* Flushes once the fill reaches one MiB, and at the end, so the fill never goes past
           kBufferSize plus one line. */
        if (end - buffer >= kBufferSize || left == 0) {
            /* A short write ends the program with status 1 and the system's reason. */
            if (fwrite(buffer, 1, (size_t)(end - buffer), stdout) != (size_t)(end - buffer)) {
                perror("make-list");
                return 1;
            }
            end = buffer;
        }
    }
    /* Writes what is still in stdio's own buffer; a failure there also gives status 1. */
    return fflush(stdout) == 0 ? 0 : 1;
}
