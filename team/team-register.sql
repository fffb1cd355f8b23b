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
