-- The team's unit register on a PostgreSQL server (13 or newer). Run it once, as the
-- server's superuser:
--
--   sudo -u postgres psql -v ON_ERROR_STOP=1 -f team-register.sql
--   (psql -v db=care ... names the database otherwise; talvimo_register by default)
--
-- It makes the database, the group role talvimo_installers, whose members may read the
-- register and add to it but never change or remove what is there, and the tables. Then
-- give each installer a login of their own in that group, for instance
--
--   CREATE ROLE anna LOGIN PASSWORD 'a long secret' IN ROLE talvimo_installers;
--
-- (or a client certificate: see pg_hba.conf's cert method), and allow the role in
-- pg_hba.conf with hostssl only. The version of these tables is the row 'schema' of meta;
-- a program that knows an older one touches nothing.
--
-- Run again on a register made by an earlier version, the script brings its tables
-- forward (the same command; nothing there is lost) and leaves a current one as it is:
--   2: erasures. An erasure of a client's unit on one laptop removes the unit's events
--      here, by their UUIDs alone, and every laptop removes them at its next sync; an
--      event erased once is never taken again.
--   3: searches on the server. The laptops add what they read of the SIM numbers and the
--      settings images (the server cannot read a telephone number), and the server keeps
--      its units as a laptop's register lists them, so that a search answers at once.
--      Programs of an earlier version no longer sync with it: update them first.

\if :{?db}
\else
\set db talvimo_register
\endif

SELECT NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'talvimo_installers') AS make_role
\gset
\if :make_role
CREATE ROLE talvimo_installers NOLOGIN;
\endif

SELECT NOT EXISTS (SELECT 1 FROM pg_database WHERE datname = :'db') AS make_db
\gset
\if :make_db
CREATE DATABASE :"db";
REVOKE ALL ON DATABASE :"db" FROM PUBLIC;
GRANT CONNECT, TEMPORARY ON DATABASE :"db" TO talvimo_installers;
\endif
\connect :"db"

SELECT NOT EXISTS (SELECT 1 FROM pg_tables WHERE schemaname = 'public' AND tablename = 'meta')
    AS make_tables
\gset
\if :make_tables
REVOKE ALL ON SCHEMA public FROM PUBLIC;
GRANT USAGE ON SCHEMA public TO talvimo_installers;

BEGIN;

CREATE TABLE meta(key text PRIMARY KEY, value text NOT NULL);
-- id: tells this register from any other; a laptop that meets another id sends
-- everything again and fetches from the start.
INSERT INTO meta VALUES ('schema', '1'), ('id', gen_random_uuid()::text);

-- Each settings image once, by its SHA-256 (the 3,584 bytes as the unit holds them).
CREATE TABLE images(sha256 text PRIMARY KEY, bytes bytea NOT NULL);

-- Every transfer of every installer, as each laptop's register keeps it; seq is the order
-- of arrival, which laptops fetch by.
CREATE TABLE events(
    seq bigserial PRIMARY KEY,
    uuid uuid NOT NULL UNIQUE,
    key text NOT NULL,
    time text NOT NULL,
    utc_ms bigint NOT NULL,
    direction text NOT NULL,
    outcome integer NOT NULL,
    verify_failed integer NOT NULL,
    port text,
    operator text,
    host text,
    profile text,
    batch_label text,
    batch_row integer,
    batch_run text,
    half_written integer NOT NULL,
    backup_image text,
    backup_profile text,
    sim text,
    image_sha text, -- its image, when the laptop had it
    detail text,
    version text,
    received timestamptz NOT NULL DEFAULT now(),
    received_by name NOT NULL DEFAULT current_user
);
CREATE INDEX events_sim ON events(sim);
CREATE INDEX events_time ON events(utc_ms);

GRANT SELECT ON meta TO talvimo_installers;
GRANT SELECT, INSERT ON images, events TO talvimo_installers;
GRANT USAGE ON SEQUENCE events_seq_seq TO talvimo_installers;

COMMIT;
\endif

-- Version 2: erasures.
SELECT value = '1' AS to_2 FROM meta WHERE key = 'schema'
\gset
\if :to_2
BEGIN;

-- Each erasure once, by its own UUID: the UUIDs of the events it removed, never the unit's
-- number. Laptops fetch them by seq, as they fetch events.
CREATE TABLE erasures(
    seq bigserial PRIMARY KEY,
    uuid uuid NOT NULL UNIQUE,
    events uuid[] NOT NULL,
    time timestamptz NOT NULL DEFAULT now(),
    erased_by name NOT NULL
);
-- Every event UUID ever erased: an insert of one of them is skipped, whoever sends it.
CREATE TABLE erased(uuid uuid PRIMARY KEY, erasure uuid NOT NULL);

CREATE FUNCTION skip_erased() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = public, pg_temp AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM erased WHERE uuid = NEW.uuid) THEN
        RETURN NULL;
    END IF;
    RETURN NEW;
END
$$;
CREATE TRIGGER events_skip_erased BEFORE INSERT ON events
    FOR EACH ROW EXECUTE FUNCTION skip_erased();

-- The one way to remove anything here: the events with these UUIDs, and the images no
-- other event names. Installers may call it, never delete themselves. Done once per
-- erasure: the same erasure sent again removes nothing and returns 0.
CREATE FUNCTION erase_events(erasure uuid, event_uuids uuid[]) RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
    removed integer;
    shas text[];
BEGIN
    -- Beside a push, one at a time: an event is either erased or refused, never kept.
    PERFORM pg_advisory_xact_lock(32758215769419119); -- the pushes' lock ("talvimo")
    INSERT INTO erasures(uuid, events, erased_by) VALUES (erasure, event_uuids, session_user)
        ON CONFLICT (uuid) DO NOTHING;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    INSERT INTO erased(uuid, erasure) SELECT DISTINCT u, erasure FROM unnest(event_uuids) u
        ON CONFLICT (uuid) DO NOTHING;
    WITH gone AS (DELETE FROM events WHERE uuid = ANY(event_uuids) RETURNING image_sha)
    SELECT count(*), array_agg(DISTINCT image_sha) INTO removed, shas FROM gone;
    DELETE FROM images i WHERE i.sha256 = ANY(shas)
        AND NOT EXISTS (SELECT 1 FROM events e WHERE e.image_sha = i.sha256);
    RETURN removed;
END
$$;
REVOKE ALL ON FUNCTION erase_events(uuid, uuid[]) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION erase_events(uuid, uuid[]) TO talvimo_installers;
GRANT SELECT ON erasures TO talvimo_installers;

UPDATE meta SET value = '2' WHERE key = 'schema';

COMMIT;
\endif

-- Version 3: searches on the server.
SELECT value = '2' AS to_3 FROM meta WHERE key = 'schema'
\gset
\if :to_3
BEGIN;

-- A telephone number is compared as a number (+358 40 123 4567 and, in Finland,
-- 040 123 4567 are one), which only the laptops can read: each adds what it read, as numbers
-- of its own country (its region) are read. The normal form of each SIM number the events
-- hold; '' for a text that is no number, whose unit has none.
CREATE TABLE sim_keys(
    region text NOT NULL,
    sim text NOT NULL,
    sim_key text NOT NULL,
    PRIMARY KEY (region, sim)
);
CREATE INDEX sim_keys_key ON sim_keys(region, sim_key);

-- What a search reads of each settings image: every value as the window shows it, by field
-- (field_values[1] is the memory map's first field), the telephone fields' normal forms by
-- field (NULL for the others and the empty ones), and every value case folded in one text,
-- one per line. It goes with its image.
CREATE TABLE image_index(
    region text NOT NULL,
    sha256 text NOT NULL REFERENCES images(sha256) ON DELETE CASCADE,
    search_text text NOT NULL,
    field_values text[] NOT NULL,
    numbers text[] NOT NULL,
    PRIMARY KEY (region, sha256)
);
CREATE INDEX image_index_sha ON image_index(sha256);
CREATE INDEX image_index_numbers ON image_index USING gin (numbers);

-- Every unit as a laptop's register lists it, made of the events by refresh_units(): by its
-- number's normal form, or, without one, by the image its events hold.
CREATE TABLE units(
    region text NOT NULL,
    sim_key text,
    first_image text,
    first_seq bigint NOT NULL, -- its first event's arrival: the order of units without a number
    sim text NOT NULL,
    label text NOT NULL,
    last_seq bigint NOT NULL,
    last_ms bigint NOT NULL,
    events integer NOT NULL,
    half_written integer NOT NULL,
    last_verified_ms bigint,
    state_sha text,
    UNIQUE (region, sim_key),
    UNIQUE (region, first_image)
);
-- The last event each region's units take in.
CREATE TABLE search_marks(region text PRIMARY KEY, events_seq bigint NOT NULL);
CREATE INDEX events_image ON events(image_sha);

-- Makes the units of region r with these numbers' normal forms, and those without a number
-- that hold these images, again from the events there are now. An event whose SIM number
-- the laptops have not read for the region yet belongs to none.
CREATE FUNCTION rebuild_units(r text, keys text[], firsts text[]) RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = public, pg_temp AS $$
    DELETE FROM units u USING (SELECT DISTINCT unnest(keys)) t(k)
        WHERE u.region = r AND u.sim_key = t.k;
    DELETE FROM units u USING (SELECT DISTINCT unnest(firsts)) t(f)
        WHERE u.region = r AND u.first_image = t.f;
    WITH mine AS (
        SELECT e.*, s.sim_key AS unit_key, NULL::text AS unit_image
        FROM (SELECT DISTINCT unnest(keys)) t(k)
        JOIN sim_keys s ON s.region = r AND s.sim_key = t.k
        JOIN events e ON e.sim = s.sim
        WHERE t.k <> ''
        UNION ALL
        SELECT e.*, NULL, e.image_sha
        FROM (SELECT DISTINCT unnest(firsts)) t(f)
        JOIN events e ON e.image_sha = t.f
        LEFT JOIN sim_keys s ON s.region = r AND s.sim = e.sim
        WHERE e.sim IS NULL OR s.sim_key = ''
    )
    INSERT INTO units(region, sim_key, first_image, first_seq, sim, label, last_seq, last_ms,
                      events, half_written, last_verified_ms, state_sha)
    SELECT r, m.unit_key, m.unit_image, min(m.seq),
        coalesce((array_agg(m.sim ORDER BY m.utc_ms DESC, m.seq DESC)
                  FILTER (WHERE m.sim IS NOT NULL))[1], ''),
        coalesce((array_agg(m.batch_label ORDER BY m.utc_ms DESC, m.seq DESC)
                  FILTER (WHERE m.batch_label IS NOT NULL))[1], ''),
        (array_agg(m.seq ORDER BY m.utc_ms DESC, m.seq DESC))[1],
        max(m.utc_ms), count(*),
        -- left half-written by a download after the last one that finished
        CASE WHEN max(m.utc_ms) FILTER (WHERE m.half_written = 1) > coalesce(max(m.utc_ms)
                  FILTER (WHERE m.direction = 'download' AND m.outcome = 0), -1)
             THEN 1 ELSE 0 END,
        max(m.utc_ms) FILTER (WHERE m.direction = 'verify' AND m.outcome = 0
                                AND m.verify_failed = 0),
        -- its settings: those of the newest transfer that ended well, whose image is here
        (array_agg(m.image_sha ORDER BY m.utc_ms DESC, m.seq DESC)
         FILTER (WHERE m.outcome = 0 AND i.sha256 IS NOT NULL))[1]
    FROM mine m LEFT JOIN images i ON i.sha256 = m.image_sha
    GROUP BY m.unit_key, m.unit_image;
$$;
REVOKE ALL ON FUNCTION rebuild_units(text, text[], text[]) FROM PUBLIC;

-- Takes the events that arrived since the last call into the units of region r. False, and
-- nothing changed, while one of them holds a SIM number or an image that no laptop of the
-- region has read yet: they add it, then call again.
CREATE FUNCTION refresh_units(r text) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
    mark bigint;
    top bigint;
    keys text[];
    firsts text[];
BEGIN
    FOR pass IN 1..2 LOOP
        SELECT coalesce((SELECT events_seq FROM search_marks WHERE region = r), 0) INTO mark;
        SELECT coalesce(max(seq), 0) INTO top FROM events;
        IF top <= mark THEN
            RETURN true;
        END IF;
        -- Beside the pushes and erasures, once there is something to take: no event arrives
        -- or goes meanwhile.
        IF pass = 1 THEN
            PERFORM pg_advisory_xact_lock(32758215769419119); -- the pushes' lock
        END IF;
    END LOOP;
    IF EXISTS (SELECT 1 FROM events e WHERE e.seq > mark AND e.sim IS NOT NULL
               AND NOT EXISTS (SELECT 1 FROM sim_keys k WHERE k.region = r AND k.sim = e.sim))
       OR EXISTS (SELECT 1 FROM events e JOIN images i ON i.sha256 = e.image_sha
                  WHERE e.seq > mark AND NOT EXISTS
                      (SELECT 1 FROM image_index x WHERE x.region = r AND x.sha256 = e.image_sha))
    THEN
        RETURN false;
    END IF;
    SELECT array_agg(DISTINCT k.sim_key) FILTER (WHERE k.sim_key <> ''),
           array_agg(DISTINCT e.image_sha) FILTER (WHERE coalesce(k.sim_key, '') = '')
        INTO keys, firsts
        FROM events e LEFT JOIN sim_keys k ON k.region = r AND k.sim = e.sim
        WHERE e.seq > mark;
    PERFORM rebuild_units(r, coalesce(keys, '{}'), coalesce(firsts, '{}'));
    INSERT INTO search_marks VALUES (r, top)
        ON CONFLICT (region) DO UPDATE SET events_seq = excluded.events_seq;
    -- After many units at once (the first call), the planner learns the tables' new sizes now
    -- rather than at the next autovacuum.
    IF coalesce(cardinality(keys), 0) + coalesce(cardinality(firsts), 0) > 1000 THEN
        ANALYZE units;
        ANALYZE image_index;
        ANALYZE sim_keys;
    END IF;
    RETURN true;
END
$$;
REVOKE ALL ON FUNCTION refresh_units(text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION refresh_units(text) TO talvimo_installers;

-- Erasures take the unit out of every region's units, and what the laptops read of its
-- numbers and settings with it.
CREATE OR REPLACE FUNCTION erase_events(erasure uuid, event_uuids uuid[]) RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
    removed integer;
    shas text[];
    sims text[];
    mark record;
BEGIN
    -- Beside a push, one at a time: an event is either erased or refused, never kept.
    PERFORM pg_advisory_xact_lock(32758215769419119); -- the pushes' lock ("talvimo")
    INSERT INTO erasures(uuid, events, erased_by) VALUES (erasure, event_uuids, session_user)
        ON CONFLICT (uuid) DO NOTHING;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    INSERT INTO erased(uuid, erasure) SELECT DISTINCT u, erasure FROM unnest(event_uuids) u
        ON CONFLICT (uuid) DO NOTHING;
    WITH gone AS (DELETE FROM events WHERE uuid = ANY(event_uuids) RETURNING image_sha, sim)
    SELECT count(*), array_agg(DISTINCT image_sha) FILTER (WHERE image_sha IS NOT NULL),
           array_agg(DISTINCT sim) FILTER (WHERE sim IS NOT NULL)
        INTO removed, shas, sims FROM gone;
    FOR mark IN SELECT region FROM search_marks LOOP
        PERFORM rebuild_units(mark.region,
            coalesce((SELECT array_agg(DISTINCT k.sim_key) FROM sim_keys k
                      WHERE k.region = mark.region AND k.sim = ANY(sims) AND k.sim_key <> ''),
                     '{}'),
            coalesce(shas, '{}'));
    END LOOP;
    -- The images no other event names, what was read of them with them.
    DELETE FROM images i WHERE i.sha256 = ANY(shas)
        AND NOT EXISTS (SELECT 1 FROM events e WHERE e.image_sha = i.sha256);
    DELETE FROM sim_keys k WHERE k.sim = ANY(sims)
        AND NOT EXISTS (SELECT 1 FROM events e WHERE e.sim = k.sim);
    RETURN removed;
END
$$;

GRANT SELECT, INSERT ON sim_keys, image_index TO talvimo_installers;
GRANT SELECT ON units, search_marks TO talvimo_installers;

UPDATE meta SET value = '3' WHERE key = 'schema';

COMMIT;
\endif
